#pragma once

#include "TolvanePlatform/Base/Time.h"

#include <algorithm>

namespace tolvane {

[[nodiscard]] constexpr double minutesToType(qint64 words)
{
    constexpr double typedWordsPerMinute = 40;
    return static_cast<double>(words) / typedWordsPerMinute;
}

/// How much was dictated over some days.
struct WordStats {
    qint64 words = 0;
    qint64 dictations = 0;
    Seconds spokenSeconds = 0s;

    /// Against typing the same words; never negative.
    [[nodiscard]] double minutesSaved() const { return std::max(0.0, minutesToType(words) - spokenSeconds / 1min); }

    bool operator==(const WordStats&) const = default;
};

} // namespace tolvane
