#pragma once

#include "Tolvane/Design/Geometry/Curve.h"
#include "Tolvane/Design/Paint/FrameClock.h"

namespace tolvane {

/// A number that travels to its target, calling `onChange` for each frame on the way and none after it.
/// It jumps instead while motion is reduced or its widget is hidden.
class AnimatedValue {
public:
    AnimatedValue(QWidget* widget, double value, std::function<void()> onChange, Clock& clock = Clock::system());

    [[nodiscard]] double value() const { return m_value; }
    [[nodiscard]] double target() const { return m_target; }
    [[nodiscard]] bool isMoving() const { return m_frames.isRunning(); }

    void animateTo(double target, const Curve& curve);
    void jumpTo(double target);

private:
    void advance();

    QWidget* m_widget;
    std::function<void()> m_onChange;
    FrameClock m_frames;
    Curve m_curve = Curve::linear({});
    Seconds m_startedAt{};
    double m_start = 0;
    double m_value;
    double m_target;
};

} // namespace tolvane
