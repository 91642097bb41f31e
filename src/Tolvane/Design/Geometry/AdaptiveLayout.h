#pragma once

#include <algorithm>

/// Widths for a layout that gives a wide window two panes and centres a single readable column otherwise.
namespace tolvane::AdaptiveLayout {

/// The width of the readable column, in points.
inline constexpr double readableWidth = 640;

/// Two panes only in a regular-width class and at 760 points or more.
[[nodiscard]] constexpr bool usesTwoPanes(double width, bool isRegularWidth)
{
    constexpr double twoPaneWidth = 760;
    return isRegularWidth && width >= twoPaneWidth;
}

/// The side margin that centres the readable column; none when the width is narrower than the column.
[[nodiscard]] constexpr double readableMargin(double width)
{
    return std::max((width - readableWidth) / 2, 0.0);
}

} // namespace tolvane::AdaptiveLayout
