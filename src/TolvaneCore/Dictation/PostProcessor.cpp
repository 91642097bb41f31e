/*
 * Mends a text in a fixed order: cedillas, wrapping quotes, long dashes, dictionary variants,
 * spacing, then the final period and the indentation. Each step takes the whole text and returns a
 * new one, and the later steps rely on what the earlier ones did. The speaker's languages switch
 * off the cedilla and dash steps and narrow the spacing rules.
 */
#include "TolvaneCore/Dictation/PostProcessor.h"

#include "TolvaneCore/Text/Pattern.h"
#include "TolvaneCore/Text/Whitespace.h"

#include <algorithm>

namespace tolvane::PostProcessor {
namespace {

// The low opening quote is listed twice because either of two marks may close it.
constexpr std::pair<char16_t, char16_t> quotePairs[] = {
    {u'"', u'"'}, {u'“', u'”'}, {u'„', u'”'}, {u'„', u'“'}, {u'«', u'»'}, {u'\'', u'\''}, {u'‘', u'’'},
};

/// The spaces in front of the first line that is not blank.
QString firstIndentation(QStringView text)
{
    // Finds the first visible character, then walks back over the spaces right before it, so blank
    // lines above it add nothing.
    const auto* const end = std::ranges::find_if_not(text, Text::isWhitespace);
    const auto* start = end;
    while (start != text.begin() && Text::isSpace(start[-1]))
        --start;
    return QStringView(start, end).toString();
}

} // namespace

QString apply(const QString& text, DictationStyle style, const PersonalDictionary& dictionary,
              const SpokenLanguages& languages, Indentation indentation)
{
    // Trimming comes before the quotes are looked at, because they are recognised only as the very
    // first and last characters.
    QString result = stripWrappingQuotes(Text::trimmed(languages.keepsCedillas() ? text : fixCedillas(text)));
    if (!languages.keepsLongDashes())
        result = replaceLongDashes(result);
    // Variants go in after the dash step, so a long dash inside a dictionary term survives.
    // Spacing comes later and does apply to inserted terms.
    result = normalizeSpacing(dictionary.applyVariants(result), languages, indentation);
    if (style == DictationStyle::messaging)
        result = dropFinalPeriod(result);
    // normalizeSpacing trims the whole text, which takes the first line's indentation with it, so
    // it is fetched again from the untouched input.
    if (indentation == Indentation::keep && !result.isEmpty())
        result.prepend(firstIndentation(text));
    return result;
}

QString fixCedillas(QString text)
{
    static const std::pair<QString, QString> letters[] = {
        {"ş", "ș"},       {"ţ", "ț"},       {"Ş", "Ș"},       {"Ţ", "Ț"},
        {"s\u0327", "ș"}, {"t\u0327", "ț"}, {"S\u0327", "Ș"}, {"T\u0327", "Ț"},
    };
    // The pairs with U+0327 cover letters written as a base letter and a combining cedilla, which
    // the single-character pairs would miss.
    for (const auto& [cedilla, commaBelow] : letters)
        text.replace(cedilla, commaBelow);
    return text;
}

QString stripWrappingQuotes(const QString& text)
{
    // A lone quote mark would otherwise be both the opening and the closing one, and there would
    // be no inner text to cut out.
    if (text.size() < 2)
        return text;
    const QStringView inner = QStringView(text).sliced(1).chopped(1);
    for (const auto& [opening, closing] : quotePairs) {
        // Text such as "yes" or "no", with both words quoted, stays as it is: its outer marks are
        // not a pair, which the marks inside reveal.
        if (text.front() == opening && text.back() == closing && !inner.contains(opening) && !inner.contains(closing))
            return Text::trimmed(inner);
    }
    return text;
}

QString replaceLongDashes(QString text)
{
    static const Pattern anyDash("[—–―]");
    static const Pattern inRange(R"((\d)\s*[—–]\s*(\d))");
    static const Pattern startingLine(R"((?m)^(\s*)[—–]\s*)");
    static const Pattern beforePunctuation(R"(\s*[—–]\s*(?=[.,;:!?]|$))");
    static const Pattern betweenWords(R"(,?\s*[—–]\s*)");

    if (!anyDash.occursIn(text))
        return text;
    // The patterns below list two kinds of dash, so the third is turned into one of them first.
    text.replace(u'―', u'—');
    // The special cases run before the general one, which would turn "10 – 20" into "10, 20"
    // instead of "10-20" and put a comma at the start of a list item.
    text =
        inRange.replace(text, [](const Pattern::Match& match) { return match.captured(1) + '-' + match.captured(2); });
    text = startingLine.replace(text, [](const Pattern::Match& match) { return match.captured(1) + "- "; });
    text = beforePunctuation.replace(text, QString());
    // The optional comma in the pattern keeps "yes, — but" from getting two. Two dashes in a row
    // give "a, , b", which the last replacement mends to "a, b".
    return betweenWords.replace(text, ", ").replace(", ,", ",");
}

QString normalizeSpacing(QString text, const SpokenLanguages& languages, Indentation indentation)
{
    // Looking behind for a visible character is what spares indentation.
    static const Pattern runInLine(R"((?<=\S)[ \t\x{00A0}]{2,})");
    static const Pattern anyRun(R"([ \t\x{00A0}]{2,})");
    static const Pattern endingLine(R"([ \t]+\n)");
    static const Pattern startingLine(R"(\n[ \t]+)");
    static const Pattern blankLines(R"(\n{3,})");
    // The look-behind spares spaces at the start of a line, so an indented line that begins with a
    // period keeps its place when indentation is kept.
    static const Pattern beforeLowMark(R"((?<![\n \t])[ \t]+(?=[,.…]))");
    static const Pattern beforeAnyMark(R"((?<![\n \t])[ \t]+(?=[,.;:!?…]))");

    if (indentation == Indentation::keep)
        text = runInLine.replace(text, " ");
    else
        text = startingLine.replace(anyRun.replace(text, " "), "\n");
    // Line ends are cleared first, so that lines holding nothing but spaces become empty and count
    // towards the run of breaks that is cut down to two.
    text = blankLines.replace(endingLine.replace(text, "\n"), "\n\n");
    text = (languages.keepsSpaceBeforePunctuation() ? beforeLowMark : beforeAnyMark).replace(text, QString());
    return Text::trimmed(text);
}

QString dropFinalPeriod(const QString& text)
{
    return text.endsWith(u'.') && !text.endsWith(u"..") ? text.chopped(1) : text;
}

} // namespace tolvane::PostProcessor
