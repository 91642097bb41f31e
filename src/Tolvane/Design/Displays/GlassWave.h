#pragma once

#include "Tolvane/Design/Paint/AnimatedValue.h"
#include "Tolvane/Design/Paint/Overflow.h"

#include <QImage>

#include <vector>

namespace tolvane {

/// A level meter of glowing bars, the newest level in the middle. It draws no frames while its bars stand still.
class GlassWave : public Overflowing<QWidget> {
    Q_OBJECT

public:
    explicit GlassWave(Clock& clock = Clock::system());

    /// Oldest first, in 0...1. The bars glide to their new heights.
    void setLevels(std::vector<float> levels);
    /// Shows a travelling ripple in place of the levels.
    void setProcessing(bool processing);

    [[nodiscard]] const std::vector<float>& levels() const { return m_levels; }

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void draw(QPainter& painter) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    [[nodiscard]] double shownLevel(int distance) const;
    [[nodiscard]] QImage renderFrame(double ratio) const;
    void paintBars(QPainter& painter) const;
    void dropFrame();

    std::vector<float> m_levels;
    /// Where the bars stood when the levels last changed.
    std::vector<float> m_previous;
    bool m_processing = false;
    QImage m_frame;
    AnimatedValue m_glide;
    FrameClock m_ripple;
};

} // namespace tolvane
