#pragma once

#include <QString>
#include <QStringList>

namespace tolvane::Text {

/// A tab or one of Unicode's space separators; never a line break.
[[nodiscard]] bool isSpace(QChar unit);
/// Line feed, vertical tab, form feed, carriage return, next line, line separator or paragraph separator.
[[nodiscard]] bool isLineBreak(QChar unit);
/// A space or a line break.
[[nodiscard]] bool isWhitespace(QChar unit);

/// Without spaces and line breaks at either end.
[[nodiscard]] QString trimmed(QStringView text);
/// Without spaces at either end; line breaks stay.
[[nodiscard]] QString trimmedSpaces(QStringView text);
[[nodiscard]] bool isBlank(QStringView text);

/// The pieces between line breaks. CR LF is one break.
[[nodiscard]] QStringList lines(QStringView text, Qt::SplitBehavior behavior = Qt::KeepEmptyParts);
/// The non-empty pieces between white space.
[[nodiscard]] QStringList words(QStringView text);

} // namespace tolvane::Text
