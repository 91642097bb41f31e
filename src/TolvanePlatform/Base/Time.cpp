/*
 * Converts between fractional seconds and whole milliseconds, bounding extreme values before they
 * become integers.
 */
#include "TolvanePlatform/Base/Time.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tolvane {

std::chrono::milliseconds clampedMilliseconds(Seconds duration)
{
    constexpr double longest = std::numeric_limits<int>::max();
    const double milliseconds = std::ceil(duration.count() * 1000);
    // 0.0001 s becomes 1 ms, so a short wait does not turn into none; NaN fails the comparison and
    // gives 0.
    return std::chrono::milliseconds(milliseconds > 0 ? static_cast<int>(std::min(milliseconds, longest)) : 0);
}

Seconds secondsBetween(const QDateTime& from, const QDateTime& to)
{
    return std::chrono::milliseconds(from.msecsTo(to));
}

QDateTime dateAfter(const QDateTime& date, Seconds offset)
{
    constexpr double thousandYears = 1000 * 365.25 * 24 * 3600;
    // `clamp` would let NaN through, and rounding that to an integer has no defined result.
    if (std::isnan(offset.count()))
        return date;
    return date.addMSecs(std::llround(std::clamp(offset.count(), -thousandYears, thousandYears) * 1000));
}

} // namespace tolvane
