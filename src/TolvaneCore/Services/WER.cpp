#include "TolvaneCore/Services/WER.h"

#include "TolvaneCore/Text/Letters.h"
#include "TolvaneCore/Text/Pattern.h"
#include "TolvaneCore/Text/Unicode.h"

#include <numeric>

namespace tolvane::WER {
namespace {

qsizetype editDistance(const QStringList& from, const QStringList& to)
{
    QList<qsizetype> row(to.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const QString& word : from) {
        qsizetype diagonal = row[0]++;
        for (qsizetype column = 1; column <= to.size(); ++column) {
            const qsizetype substituted = diagonal + (word == to[column - 1] ? 0 : 1);
            diagonal = row[column];
            row[column] = std::min({substituted, row[column] + 1, row[column - 1] + 1});
        }
    }
    return row.last();
}

} // namespace

QStringList normalize(const QString& text, bool foldDiacritics)
{
    static const Pattern diacritics(R"([\x{0300}-\x{036F}])");
    static const Pattern word(R"([\p{L}\p{M}\p{Nd}]+)");

    QString plain = Letters::canonical(text.toLower());
    if (foldDiacritics)
        plain = Text::composed(diacritics.replace(plain.normalized(QString::NormalizationForm_D), QString()));

    QStringList words;
    for (const Pattern::Match& match : word.matches(plain))
        words.append(match.captured());
    return words;
}

double rate(const QString& reference, const QString& hypothesis, bool foldDiacritics)
{
    const QStringList expected = normalize(reference, foldDiacritics);
    const QStringList heard = normalize(hypothesis, foldDiacritics);
    if (expected.isEmpty())
        return heard.isEmpty() ? 0 : 1;
    return static_cast<double>(editDistance(expected, heard)) / static_cast<double>(expected.size());
}

} // namespace tolvane::WER
