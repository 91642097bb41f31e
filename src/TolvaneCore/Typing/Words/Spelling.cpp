/*
 * Cuts text into runs of characters and turns words into the forms and hash keys used for lookups.
 */
#include "TolvaneCore/Typing/Words/Spelling.h"

#include "TolvaneCore/Text/Characters.h"
#include "TolvaneCore/Text/Hashing.h"
#include "TolvaneCore/Text/Letters.h"

namespace tolvane::Spelling {

QString lookupForm(const QString& text)
{
    return Letters::canonical(text.toLower());
}

bool isWordCharacter(QStringView character)
{
    return Text::isLetter(character) || character == u"-" || character == u"'";
}

QStringList runs(QStringView text, bool (*belongs)(QStringView))
{
    QStringList found;
    bool inRun = false;
    for (const QStringView character : Text::characters(text)) {
        // `exchange` stores whether this character belongs and returns whether the one before did.
        // With letters only, "ab-c" gives "ab" and "c".
        const bool continues = std::exchange(inRun, belongs(character));
        if (inRun && continues)
            found.last().append(character);
        else if (inRun)
            found.append(character.toString());
    }
    return found;
}

std::uint64_t pairKey(const QString& first, const QString& second)
{
    // The space keeps the pairs "a", "bc" and "ab", "c" apart.
    return Hashing::fnv(first + u' ' + second);
}

} // namespace tolvane::Spelling
