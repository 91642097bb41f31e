#pragma once

#include "Tolvane/Design/Paint/FrameClock.h"

namespace tolvane {

/// Shows that something is under way. It turns only while it is on screen, and stands still while motion is reduced.
class Spinner : public QWidget {
    Q_OBJECT

public:
    static constexpr int small = 16;
    static constexpr int large = 32;

    explicit Spinner(int size = small, Clock& clock = Clock::system());

    /// `phase` is the part of a full turn.
    static void paint(QPainter& painter, const QRectF& rect, const QColor& color, double phase);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void advance();

    int m_leadingSpoke = 0;
    FrameClock m_frames;
};

} // namespace tolvane
