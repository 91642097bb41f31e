#pragma once

#include "Tolvane/Design/Controls/Control.h"
#include "Tolvane/Design/Paint/AnimatedValue.h"

namespace tolvane {

/// The big round record button. Its owner sets the phase; for hold-to-talk it listens to `pressed` and `released`,
/// which the Space key sends too, and a hold lasts even when the pointer strays from the circle.
class GlassRecordButton : public Control {
    Q_OBJECT

public:
    enum class Phase { idle, recording, writing };

    GlassRecordButton(int diameter, const QString& label, Action action = {}, Clock& clock = Clock::system());

    [[nodiscard]] Phase phase() const { return m_phase; }
    /// The button is disabled while `writing`.
    void setPhase(Phase phase);

protected:
    void draw(QPainter& painter) override;
    [[nodiscard]] bool hitButton(const QPoint& point) const override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void drawPulseRings(QPainter& painter) const;
    void drawWritingIndicator(QPainter& painter) const;

    Phase m_phase = Phase::idle;
    AnimatedValue m_scale;
    FrameClock m_frames;
};

} // namespace tolvane
