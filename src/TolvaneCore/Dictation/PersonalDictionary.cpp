/*
 * Serves one ordered list of entries to three uses: terms that bias speech recognition, lines for
 * a language model's prompt, and replacements made in finished text. Each use walks the entries in
 * order and passes over blank terms. Loading accepts a path, while saving goes to the fixed
 * dictionary file.
 */
#include "TolvaneCore/Dictation/PersonalDictionary.h"

#include "TolvaneCore/Dictation/PhraseReplacer.h"
#include "TolvaneCore/Storage/JSONFile.h"
#include "TolvaneCore/Storage/TolvanePaths.h"
#include "TolvaneCore/Text/Characters.h"
#include "TolvaneCore/Text/Unicode.h"
#include "TolvaneCore/Text/Whitespace.h"

#include <set>

namespace tolvane {

QStringList PersonalDictionary::keyterms(qsizetype limit) const
{
    constexpr qsizetype longestTerm = 50;
    QStringList terms;
    std::set<QString> taken;
    for (const DictionaryEntry& entry : entries) {
        const QString term = Text::trimmedSpaces(entry.term);
        // Terms that match once lower-cased and composed count as one, and the first spelling
        // wins: after "Qt", a later "QT" is skipped. Skipped terms take up nothing of the limit.
        if (term.isEmpty() || Text::count(term) > longestTerm || !taken.insert(Text::composed(term.toLower())).second)
            continue;
        terms.append(term);
        if (terms.size() == limit)
            break;
    }
    return terms;
}

QString PersonalDictionary::promptBlock() const
{
    QStringList lines;
    for (const DictionaryEntry& entry : entries) {
        if (Text::isBlank(entry.term))
            continue;
        lines.append("- " + entry.term);
        if (!entry.variants.isEmpty())
            lines.back() += " (nu: " + entry.variants.join(", ") + ')';
    }
    return lines.join(u'\n');
}

QString PersonalDictionary::applyVariants(const QString& text) const
{
    PhraseReplacer replacer(text);
    for (const DictionaryEntry& entry : entries) {
        // With a blank term, the loop below would wipe the entry's variants out of the text.
        if (Text::isBlank(entry.term))
            continue;
        for (const QString& variant : entry.variants)
            replacer.replace(variant, entry.term);
    }
    return replacer.text();
}

QString PersonalDictionary::fileURL()
{
    return TolvanePaths::file("dictionary.json");
}

PersonalDictionary PersonalDictionary::load(const QString& path)
{
    return {JSONFile::load<std::vector<DictionaryEntry>>(path).value_or(std::vector<DictionaryEntry>())};
}

bool PersonalDictionary::save() const
{
    return JSONFile::save(entries, fileURL());
}

} // namespace tolvane
