#pragma once

#include <QRectF>

namespace tolvane::KeyboardRow {

/// The space bar also takes the touches that fall into the gap above it.
[[nodiscard]] constexpr QRectF spaceFrame(const QRectF& frame, double rowGap)
{
    return {frame.x(), frame.y() - rowGap, frame.width(), frame.height() + rowGap};
}

/// The width at which `count` keys and their gaps take the room of two standard ones.
[[nodiscard]] constexpr double sideKeyWidth(double standard, double gap, int count)
{
    return (2 * standard + 2 * gap) / count - gap;
}

} // namespace tolvane::KeyboardRow
