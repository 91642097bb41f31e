/*
 * Wraps QRegularExpression and returns its matches as optionals and vectors. Both replace
 * overloads end in one loop over matches(), which copies the gaps between matches and puts the
 * callback's text in place of each match.
 */
#include "TolvaneCore/Text/Pattern.h"

namespace tolvane {

Pattern::Pattern(const QString& pattern, Qt::CaseSensitivity sensitivity)
    : m_expression(pattern, QRegularExpression::UseUnicodePropertiesOption |
                                (sensitivity == Qt::CaseSensitive ? QRegularExpression::NoPatternOption
                                                                  : QRegularExpression::CaseInsensitiveOption))
{}

std::optional<Pattern::Match> Pattern::firstMatch(const QString& text) const
{
    Match match = m_expression.match(text);
    return match.hasMatch() ? std::optional(std::move(match)) : std::nullopt;
}

std::vector<Pattern::Match> Pattern::matches(const QString& text) const
{
    std::vector<Match> all;
    for (auto remaining = m_expression.globalMatch(text); remaining.hasNext();)
        all.push_back(remaining.next());
    return all;
}

QString Pattern::replace(const QString& text, const QString& replacement) const
{
    return replace(text, [&](const Match&) { return replacement; });
}

QString Pattern::replace(const QString& text, const std::function<QString(const Match&)>& replacement) const
{
    QString result;
    qsizetype copied = 0;
    for (const Match& match : matches(text)) {
        // Replacing b by x in "abcb" appends "a" and "x" with copied at 2, then "c" and "x" with
        // copied at 4: "axcx".
        result += QStringView(text).sliced(copied, match.capturedStart() - copied);
        result += replacement(match);
        copied = match.capturedEnd();
    }
    // Without a match the text itself comes back, still shared. The test also holds when an empty
    // match at the start is replaced by nothing, and the text is the right result there too.
    return result.isEmpty() && copied == 0 ? text : result.append(QStringView(text).sliced(copied));
}

} // namespace tolvane
