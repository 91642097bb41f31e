#pragma once

#include <QString>
#include <QStringView>

#include <vector>

/// Text measured in characters as a reader sees them: extended grapheme clusters.
/// A returned view points into the text that was passed in.
namespace tolvane::Text {

[[nodiscard]] std::vector<QStringView> characters(QStringView text);
[[nodiscard]] qsizetype count(QStringView text);

/// Empty for an empty text.
[[nodiscard]] QStringView firstCharacter(QStringView text);
[[nodiscard]] QStringView lastCharacter(QStringView text);

/// These take as many characters as there are when asked for more.
[[nodiscard]] QString prefix(QStringView text, qsizetype count);
[[nodiscard]] QString suffix(QStringView text, qsizetype count);
[[nodiscard]] QString dropFirst(QStringView text, qsizetype count = 1);
[[nodiscard]] QString dropLast(QStringView text, qsizetype count = 1);

/// Up to `radius` characters on either side of `caret`, which is in UTF-16 units. A caret inside a character counts
/// as the end of the text.
[[nodiscard]] QString window(QStringView text, qsizetype caret, qsizetype radius);

/// The first Unicode scalar, which decides a character's class; 0 for an empty text.
[[nodiscard]] char32_t firstScalar(QStringView text);

[[nodiscard]] bool isLetter(QStringView character);
[[nodiscard]] bool isNumber(QStringView character);
[[nodiscard]] bool isUppercase(QStringView character);
[[nodiscard]] bool isLowercase(QStringView character);
[[nodiscard]] bool isPunctuation(QStringView character);

/// `text` with its first character in upper case and the rest unchanged.
[[nodiscard]] QString capitalizingFirst(QStringView text);

} // namespace tolvane::Text
