#pragma once

#include <algorithm>

/// Widths, in points, for a layout that adapts to the room it has.
namespace tolvane::AdaptiveLayout {

inline constexpr double readableWidth = 640;

[[nodiscard]] constexpr bool usesTwoPanes(double width, bool isRegularWidth)
{
    constexpr double twoPaneWidth = 760;
    return isRegularWidth && width >= twoPaneWidth;
}

/// The side margin that centres the readable column.
[[nodiscard]] constexpr double readableMargin(double width)
{
    return std::max(0.0, (width - readableWidth) / 2);
}

} // namespace tolvane::AdaptiveLayout
