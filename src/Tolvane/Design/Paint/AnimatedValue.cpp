/*
 * Moves a number along a curve, one step per frame. A call to animateTo notes start, time and
 * curve and sets the clock running; advance interpolates until the duration is over, then has
 * jumpTo stop the clock and land exactly on the target.
 */
#include "Tolvane/Design/Paint/AnimatedValue.h"

#include "Tolvane/Design/Paint/DisplayOptions.h"

#include <cmath>

namespace tolvane {

AnimatedValue::AnimatedValue(QWidget* widget, double value, std::function<void()> onChange, Clock& clock)
    : m_widget(widget), m_onChange(std::move(onChange)), m_frames(
                                                             widget, [this] { advance(); }, clock),
      m_value(value), m_target(value)
{}

void AnimatedValue::animateTo(double target, const Curve& curve)
{
    // Compared with the target, not the value, so repeating a request in mid-flight does not
    // restart the curve.
    if (target == m_target)
        return;
    if (!m_widget->isVisible() || DisplayOptions::current().reduceMotion) {
        jumpTo(target);
        return;
    }
    m_start = m_value;
    m_target = target;
    m_curve = curve;
    m_startedAt = m_frames.now();
    m_frames.setRunning(true);
}

void AnimatedValue::jumpTo(double target)
{
    m_frames.setRunning(false);
    m_value = m_target = target;
    m_onChange();
}

void AnimatedValue::advance()
{
    const Seconds elapsed = m_frames.now() - m_startedAt;
    if (elapsed >= m_curve.duration()) {
        jumpTo(m_target);
        return;
    }
    m_value = std::lerp(m_start, m_target, m_curve.progress(elapsed));
    m_onChange();
}

} // namespace tolvane
