/*
 * Maps elapsed time to the progress of an animation. From its duration on, a curve is pinned to 1;
 * before that, a spring follows a damped oscillation and the others map the elapsed fraction.
 */
#include "Tolvane/Design/Geometry/Curve.h"

#include <QEasingCurve>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tolvane {

Curve Curve::spring(Seconds response, double dampingFraction)
{
    // Below 1 the root in `duration` and `springProgress` stays above zero; above 0 the
    // oscillation dies out.
    return {Kind::spring, response, std::clamp(dampingFraction, 0.05, 0.999)};
}

double Curve::progress(Seconds elapsed) const
{
    if (elapsed >= duration())
        return 1;
    if (m_kind == Kind::spring)
        return springProgress(elapsed.count());
    const double fraction = elapsed / m_time;
    return m_kind == Kind::linear ? fraction : QEasingCurve(QEasingCurve::OutSine).valueForProgress(fraction);
}

Seconds Curve::duration() const
{
    if (m_kind != Kind::spring)
        return m_time;
    // The swing is bounded by amplitude · e^(-decay · t), solved here for 1/1000: a response of
    // 0.5 s with damping 0.8 gives 0.5 · ln(1667) / 5.03, about 0.74 s.
    const double amplitude = 1 / std::sqrt(1 - m_damping * m_damping);
    return m_time * std::log(1000 * amplitude) / (2 * std::numbers::pi * m_damping);
}

double Curve::springProgress(double seconds) const
{
    const double natural = 2 * std::numbers::pi / m_time.count();
    const double decay = m_damping * natural;
    const double damped = natural * std::sqrt(1 - m_damping * m_damping);
    return 1 - std::exp(-decay * seconds) * (std::cos(damped * seconds) + decay / damped * std::sin(damped * seconds));
}

} // namespace tolvane
