/*
 * Cleans a transcript with patterns and character rules alone. Fillers go first, then spoken
 * commands become marks and line breaks, and only then are spacing, capitals and the closing stop
 * settled, because those depend on the marks. The style decides how far down this chain a text
 * goes.
 */
#include "TolvaneCore/Dictation/LocalRules.h"

#include "TolvaneCore/Dictation/PostProcessor.h"
#include "TolvaneCore/Dictation/Snippets.h"
#include "TolvaneCore/Text/Characters.h"
#include "TolvaneCore/Text/Pattern.h"
#include "TolvaneCore/Text/Script.h"
#include "TolvaneCore/Text/Whitespace.h"

#include <map>
#include <mutex>

namespace tolvane::LocalRules {
namespace {

// Compiles one pattern per profile and keeps it. The reference stays valid after the lock is
// released, because a map does not move its elements when others are added.
const Pattern& fillers(const SpokenLanguages& languages)
{
    static std::mutex mutex;
    static std::map<SpokenLanguages::Profile, Pattern> compiled;
    const std::scoped_lock lock(mutex);
    return compiled.try_emplace(languages.profile(), languages.fillerPattern(), Qt::CaseInsensitive).first->second;
}

QString trimmingSpacesAndCommas(QStringView text)
{
    // Only spaces and commas go, so line breaks at either end are left alone.
    while (text.startsWith(u' ') || text.startsWith(u','))
        text = text.sliced(1);
    while (text.endsWith(u' ') || text.endsWith(u','))
        text.chop(1);
    return text.toString();
}

// Turkish alone settles it. Among several languages the text must show a letter from the set, and
// it is lowered first so that capitals count too.
bool usesTurkishCasing(const QString& text, const SpokenLanguages& languages)
{
    static const Pattern turkishLetter("[çğışöü]");
    return languages.codes().contains(u"tr") &&
           (languages.codes().size() == 1 || turkishLetter.occursIn(text.toLower()));
}

// The usual upper case of "i" is "I", but Turkish wants the dotted "İ". Whatever follows the first
// code unit, such as a combining mark, is kept.
QString capital(QStringView letter, bool turkish)
{
    return turkish && letter.startsWith(u'i') ? "İ" + letter.sliced(1).toString() : letter.toString().toUpper();
}

} // namespace

QString apply(const QString& text, DictationStyle style, const SpokenLanguages& languages)
{
    QString result = applyVoiceCommands(fillers(languages).replace(text, QString()));
    // A removed filler can leave a stray comma in front, as in ", hello", which is trimmed before
    // the first letter is capitalized.
    result = trimmingSpacesAndCommas(PostProcessor::normalizeSpacing(result, languages));
    if (style == DictationStyle::code)
        return result;
    result = capitalizeSentences(result, languages);
    // A snippet token at the end gets no full stop, as the stop would end up behind the snippet's
    // text.
    if (style == DictationStyle::messaging || result.endsWith(SnippetEngine::tokenEnd))
        return result;
    return closeSentence(result);
}

QString applyVoiceCommands(QString text)
{
    // The line commands swallow a comma or full stop on either side, so "one, new line, two"
    // becomes "one", a line break and "two". The marks take only the space in front: "why question
    // mark" becomes "why?".
    static const std::pair<Pattern, QString> commands[] = {
        {Pattern(R"((?i)[,.]?\s*\b(?:paragraf nou|new paragraph)\b[,.]?\s*)"), "\n\n"},
        {Pattern(R"((?i)[,.]?\s*\b(?:r[âa]nd nou|linie nou[ăa]|new line)\b[,.]?\s*)"), "\n"},
        {Pattern(R"((?i)\s*\b(?:semnul [îi]ntreb[ăa]rii|question mark)\b)"), "?"},
        {Pattern(R"((?i)\s*\b(?:semnul exclam[ăa]rii|exclamation mark)\b)"), "!"},
        {Pattern(R"((?i)\s*\b(?:dou[ăa] puncte)\b)"), ":"},
    };
    for (const auto& [spoken, written] : commands)
        text = spoken.replace(text, written);
    return text;
}

QString capitalizeSentences(const QString& text, const SpokenLanguages& languages)
{
    const bool turkish = usesTurkishCasing(text, languages);
    QString result;
    result.reserve(text.size());
    bool startsSentence = true;
    for (const QStringView character : Text::characters(text)) {
        // A full stop with a letter straight after it, as in "example.com", ends no sentence.
        if (startsSentence && Text::isLetter(character) && !result.endsWith(u'.'))
            result += capital(character, turkish);
        else
            result += character;
        // Whitespace keeps the wait for a first letter going, while other characters end it: "3
        // apples" keeps its small "a".
        startsSentence = QStringView(u".!?\n").contains(character.back()) ||
                         (startsSentence && Text::isWhitespace(character.front()));
    }
    return result;
}

QString closeSentence(const QString& text)
{
    // The colon is tested on its own because a spoken one may end the text.
    if (text.isEmpty() || Script::sentenceEnds.contains(text.back()) || text.back() == u':' ||
        Text::isLineBreak(text.back()))
        return text;
    // The last character alone decides the script, so mixed text that ends in Han or kana gets
    // "。".
    return text + (Script::isHanOrKana(Text::lastCharacter(text)) ? "。" : ".");
}

} // namespace tolvane::LocalRules
