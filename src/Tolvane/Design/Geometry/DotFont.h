#pragma once

#include <QString>

#include <array>
#include <unordered_map>
#include <vector>

/// The 5 x 7 font of the dot-matrix displays: capitals, digits and a little punctuation.
namespace tolvane::DotFont {

inline constexpr int width = 5;
inline constexpr int height = 7;

/// Rows from the top. The highest of a row's five bits is its leftmost dot.
using Glyph = std::array<quint8, height>;
/// Rows from the top; true is lit.
using Bitmap = std::array<std::vector<bool>, height>;

[[nodiscard]] const std::unordered_map<char16_t, Glyph>& glyphs();

/// `text` in capitals without diacritics, and with a space for each character that has no glyph.
[[nodiscard]] QString normalize(const QString& text);

/// Whether `normalize` keeps every letter and digit of `text`.
[[nodiscard]] bool canDraw(const QString& text);

/// The glyphs of a normalised text side by side, one unlit column apart.
[[nodiscard]] Bitmap bitmap(QStringView characters);

} // namespace tolvane::DotFont
