/*
 * Measures one showing of the keyboard and sums it up as a sample. loaded or willAppear sets the
 * start, didAppear turns it into a duration, and disappeared returns the sample and clears the
 * state for the next showing. Touch times collect in between.
 */
#include "TolvaneCore/Diagnostics/KeyboardAppearance.h"

#include <algorithm>
#include <cmath>

namespace tolvane {

void TouchTimings::add(double seconds)
{
    if (m_samples.size() >= limit || std::isnan(seconds) || seconds < 0)
        return;
    m_samples.push_back(seconds);
}

std::optional<double> TouchTimings::percentile(double percent) const
{
    if (m_samples.empty())
        return std::nullopt;
    std::vector<double> sorted = m_samples;
    std::ranges::sort(sorted);
    const double count = static_cast<double>(sorted.size());
    // Ranks count from one: for 20 samples the 95th percentile is the 19th smallest, at index 18.
    // The clamp keeps 0 percent from giving rank zero.
    const double rank = std::clamp(std::ceil(percent * count / 100), 1.0, count);
    return sorted[static_cast<size_t>(rank) - 1];
}

void KeyboardAppearance::willAppear(double at)
{
    // loadedAt is kept, because didAppear prefers it and measures a cold start from the load.
    willAppearAt = at;
    appearSeconds.reset();
    touches.reset();
}

void KeyboardAppearance::didAppear(double at)
{
    if (appearSeconds)
        return;
    std::optional<double> start;
    if (loadedAt) {
        start = loadedAt;
        cold = true;
    } else if (willAppearAt) {
        start = willAppearAt;
        cold = false;
    }
    if (!start)
        return;
    const double seconds = at - *start;
    appearSeconds = std::isnan(seconds) || seconds < 0 ? 0 : seconds;
    loadedAt.reset();
    willAppearAt.reset();
}

std::optional<KeyboardSample> KeyboardAppearance::disappeared(double memoryMB)
{
    if (!appearSeconds) {
        // The showing was abandoned before it appeared, so its start must not leak into the next
        // one. A load without willAppear is kept for the showing still to come.
        if (willAppearAt) {
            loadedAt.reset();
            willAppearAt.reset();
        }
        return std::nullopt;
    }
    KeyboardSample sample{.appearSeconds = *appearSeconds,
                          .coldStart = cold,
                          .touchP50 = touches.percentile(50),
                          .touchP95 = touches.percentile(95),
                          .memoryMB = memoryMB};
    appearSeconds.reset();
    touches.reset();
    return sample;
}

} // namespace tolvane
