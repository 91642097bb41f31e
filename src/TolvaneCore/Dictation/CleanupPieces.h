#pragma once

#include <QString>
#include <QStringList>

/// Cuts a long take into pieces that can be cleaned side by side, and puts them together again. Neither changes a word.
namespace tolvane::CleanupPieces {

/// Pieces of about `targetWords` words, made of whole sentences where those are short enough. A text of at most
/// `minimumToSplit` words is its own only piece.
[[nodiscard]] QStringList chunks(const QString& text, qsizetype targetWords, qsizetype minimumToSplit);

/// With a space between pieces, except in the scripts that use none.
[[nodiscard]] QString join(const QStringList& pieces);

} // namespace tolvane::CleanupPieces
