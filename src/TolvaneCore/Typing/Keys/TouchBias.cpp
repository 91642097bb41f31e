#include "TolvaneCore/Typing/Keys/TouchBias.h"

#include <algorithm>

namespace tolvane {

void TouchBias::landed(double offset, double x, double width)
{
    // The plain mean at first, then a moving one that can follow a change of grip.
    constexpr double leastWeight = 0.02;
    Side& side = sideAt(*this, x, width);
    ++side.taps;
    side.offset += std::max(1 / static_cast<double>(side.taps), leastWeight) * (offset - side.offset);
}

double TouchBias::adjusted(double x, double width) const
{
    constexpr qint64 tapsNeeded = 40;
    const Side& side = sideAt(*this, x, width);
    return side.taps < tapsNeeded ? x : x - std::clamp(side.offset, -limit, limit);
}

} // namespace tolvane
