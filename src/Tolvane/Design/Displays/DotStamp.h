#pragma once

#include "Tolvane/Design/Geometry/DotFit.h"

#include <QColor>
#include <QPainter>
#include <QPixmap>

#include <array>

namespace tolvane {

/// Paints many equal dots quickly. A dot is rasterised once for each quarter-pixel position, and copied from then on.
class DotStamp {
public:
    DotStamp(QPainter& painter, double diameter, const QColor& color, bool glows);

    /// `corner` is the top left of the dot's square.
    void stamp(QPointF corner);

private:
    static constexpr int phases = 4;

    [[nodiscard]] QPixmap sprite(int phaseX, int phaseY) const;

    QPainter& m_painter;
    double m_ratio;
    double m_diameter;
    QColor m_color;
    bool m_glows;
    std::array<std::array<QPixmap, phases>, phases> m_sprites;
};

[[nodiscard]] QColor unlitDotColor();

/// `position` moved onto the nearest device pixel, where dots are sharpest.
[[nodiscard]] double snapped(double position, const QPainter& painter);

/// A block of unlit dots, cached whole.
void paintUnlitDots(QPainter& painter, double top, int columns, int rows, DotSize size);

} // namespace tolvane
