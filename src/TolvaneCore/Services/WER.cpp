/*
 * Scores a transcript by reducing both texts to bare words with `normalize`, then dividing the
 * edit distance between the two lists by the length of the reference.
 */
#include "TolvaneCore/Services/WER.h"

#include "TolvaneCore/Text/EditDistance.h"
#include "TolvaneCore/Text/Letters.h"
#include "TolvaneCore/Text/Pattern.h"
#include "TolvaneCore/Text/Unicode.h"

namespace tolvane::WER {

QStringList normalize(const QString& text, bool foldDiacritics)
{
    static const Pattern diacritics(R"([\x{0300}-\x{036F}])");
    static const Pattern word(R"([\p{L}\p{M}\p{Nd}]+)");

    QString plain = Letters::canonical(text.toLower());
    // Decomposing parts a letter from its mark so that the pattern can delete the mark: "ă"
    // becomes "a" and U+0306, then "a".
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
    // An empty reference would mean dividing by zero, so anything heard against it counts as 1.
    if (expected.isEmpty())
        return heard.isEmpty() ? 0 : 1;
    // One wrong word against a reference of four gives 1 / 4 = 0.25.
    return static_cast<double>(Text::editDistance(expected, heard)) / static_cast<double>(expected.size());
}

} // namespace tolvane::WER
