#pragma once

#include "TolvaneCore/Diagnostics/DiagnosticsEvent.h"

#include <vector>

namespace tolvane {

/// The times between touches and their answers while the keyboard is shown, at most 500 of them.
class TouchTimings {
public:
    static constexpr size_t limit = 500;

    TouchTimings() { m_samples.reserve(limit); }

    [[nodiscard]] size_t count() const { return m_samples.size(); }
    /// Ignores a negative time, one that is no number, and any beyond the limit.
    void add(double seconds);
    /// By the nearest rank; nothing without samples.
    [[nodiscard]] std::optional<double> percentile(double percent) const;
    void reset() { m_samples.clear(); }

private:
    std::vector<double> m_samples;
};

/// How long the keyboard took to appear, and whether it started cold, for one showing. Times are seconds on any
/// one clock.
struct KeyboardAppearance {
    std::optional<double> loadedAt;
    std::optional<double> willAppearAt;
    std::optional<double> appearSeconds;
    bool cold = false;
    TouchTimings touches;

    /// A cold start.
    void loaded(double at) { loadedAt = at; }
    void willAppear(double at);
    /// Measures only the first after `willAppear` or `loaded`.
    void didAppear(double at);
    /// The showing's sample; nothing when it never appeared.
    [[nodiscard]] std::optional<KeyboardSample> disappeared(double memoryMB);
};

} // namespace tolvane
