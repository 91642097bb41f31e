#pragma once

#include <span>

/// The bars of the level meter, which is symmetric about its middle.
namespace tolvane::GlassWaveLayout {

inline constexpr double barWidth = 3;
inline constexpr double spacing = 2;
inline constexpr double minHeight = 3;

/// Even, and at least 2.
[[nodiscard]] int barCount(double width);
/// The two middle bars have distance 0.
[[nodiscard]] int distance(int slot, int count);
[[nodiscard]] double opacity(int distance, int count);
[[nodiscard]] double height(double level, double maxHeight);

/// The newest level is in the middle and older ones lie further out. While `processing`, a ripple at `time` seconds.
[[nodiscard]] double level(int distance, std::span<const float> levels, bool processing, double time);

} // namespace tolvane::GlassWaveLayout
