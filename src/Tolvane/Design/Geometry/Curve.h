#pragma once

#include "TolvanePlatform/Base/Time.h"

namespace tolvane {

/// How an animated value gets from its start (0) to its target (1).
class Curve {
public:
    [[nodiscard]] static Curve linear(Seconds duration) { return {Kind::linear, duration, 0}; }
    [[nodiscard]] static Curve easeOut(Seconds duration) { return {Kind::easeOut, duration, 0}; }
    /// `response` is the period without damping. A `dampingFraction` below 1 overshoots.
    [[nodiscard]] static Curve spring(Seconds response, double dampingFraction);

    /// Exactly 1 from `duration()` on.
    [[nodiscard]] double progress(Seconds elapsed) const;
    /// For a spring, the time after which it stays within a thousandth of its travel.
    [[nodiscard]] Seconds duration() const;

private:
    enum class Kind { linear, easeOut, spring };

    Curve(Kind kind, Seconds time, double damping) : m_kind(kind), m_time(time), m_damping(damping) {}

    [[nodiscard]] double springProgress(double seconds) const;

    Kind m_kind;
    Seconds m_time;
    double m_damping;
};

} // namespace tolvane
