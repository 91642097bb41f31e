#pragma once

#include <QFont>

/// The two typefaces. Sizes are logical pixels.
namespace tolvane::Fonts {

inline constexpr double bodySize = 13;

[[nodiscard]] QFont system(double size = bodySize, QFont::Weight weight = QFont::Normal);
[[nodiscard]] QFont monospaced(double size, QFont::Weight weight = QFont::Normal);

} // namespace tolvane::Fonts
