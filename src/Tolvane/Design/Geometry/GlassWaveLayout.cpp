/*
 * Lays out a symmetric row of bars: the width decides how many there are, a slot's distance from
 * the middle picks its level and its fading, and the level becomes a height. The functions keep no
 * state.
 */
#include "Tolvane/Design/Geometry/GlassWaveLayout.h"

#include "TolvaneCore/Text/Numbers.h"

#include <algorithm>
#include <cmath>

namespace tolvane::GlassWaveLayout {

int barCount(double width)
{
    constexpr qint64 mostPerHalf = 10'000;
    // A half of n bars has n - 1 gaps, hence the added one: a width of 96 gives (48 + 2) / 5 = 10
    // bars a half, 20 in total.
    const qint64 perHalf = Numbers::toInteger((width * 0.5 + spacing) / (barWidth + spacing));
    return 2 * static_cast<int>(std::clamp<qint64>(perHalf, 1, mostPerHalf));
}

int distance(int slot, int count)
{
    const int half = count / 2;
    return slot < half ? half - slot - 1 : slot - half;
}

double opacity(int distance, int count)
{
    return 1 - 0.75 * distance / std::max(count / 2, 1);
}

double height(double level, double maxHeight)
{
    const double share = std::isfinite(level) ? std::clamp(level, 0.0, 1.0) : 0;
    return std::max(share * maxHeight, minHeight);
}

double level(int distance, std::span<const float> levels, bool processing, double time)
{
    if (processing)
        return 0.08 + 0.05 * (1 + std::sin(5 * time - 0.35 * distance));
    if (distance < 0 || distance >= std::ssize(levels))
        return 0;
    return levels[levels.size() - static_cast<std::size_t>(distance) - 1];
}

} // namespace tolvane::GlassWaveLayout
