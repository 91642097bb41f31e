#pragma once

#include <QStringList>

/// The word error rate of a transcript, blind to case, punctuation and the two spellings of ș and ț.
namespace tolvane::WER {

[[nodiscard]] QStringList normalize(const QString& text, bool foldDiacritics);

/// Word edits for each word of the reference: 0 is perfect, and it can exceed 1.
[[nodiscard]] double rate(const QString& reference, const QString& hypothesis, bool foldDiacritics);

} // namespace tolvane::WER
