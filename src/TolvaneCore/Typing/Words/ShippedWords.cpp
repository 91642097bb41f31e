/*
 * Asks the Romanian tables first and the English ones only when those say no.
 */
#include "TolvaneCore/Typing/Words/ShippedWords.h"

#include "TolvaneCore/Text/Characters.h"
#include "TolvaneCore/Text/Letters.h"
#include "TolvaneCore/Typing/Words/Spelling.h"

namespace tolvane {

bool ShippedWords::holds(QStringView text, Zipf atLeast) const
{
    return romanian.holds(text, atLeast) || english.holds(text, atLeast);
}

bool ShippedWords::isOrdinary(const QString& text) const
{
    const auto isCommon = [this](const QString& word) { return holds(word, ordinaryZipf); };
    const QString canonical = Letters::canonical(text);
    // The whole text is tried first, then each run of letters in it. A text without letters has no
    // runs, and `all_of` over none is true, so it counts as ordinary.
    return isCommon(canonical) || std::ranges::all_of(Spelling::runs(canonical, Text::isLetter), isCommon);
}

bool ShippedWords::follows(const QString& first, const QString& second) const
{
    return romanian.bigrams.score(first, second).has_value() || english.bigrams.score(first, second).has_value();
}

} // namespace tolvane
