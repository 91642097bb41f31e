/*
 * Draws many equal dots by copying small prepared images instead of filling a path for each dot. A
 * DotStamp is bound to one painter and takes its pixel ratio once, on construction. Each stamp()
 * splits the position into a whole device pixel and a quarter-pixel phase, and fetches the sprite
 * for that phase on first use. paintUnlitDots() stamps a whole grid into one image and caches that
 * as well.
 */
#include "Tolvane/Design/Displays/DotStamp.h"

#include "Tolvane/Design/Geometry/GlassColor.h"
#include "Tolvane/Design/Geometry/Shapes.h"
#include "Tolvane/Design/Paint/Images.h"

#include <QtMath>

namespace tolvane {

namespace {

constexpr double glowWidth = 0.5;

/// Room for the glow, in device pixels.
int spriteMargin(double ratio)
{
    return qCeil(glowWidth * ratio);
}

/// Qt would flatten a circle this small into a diamond.
QPainterPath smoothCircle(const QRectF& rect)
{
    constexpr int sides = 32;
    QPolygonF polygon;
    for (int side = 0; side < sides; ++side)
        polygon << rect.center() + QLineF::fromPolar(rect.width() / 2, 360.0 * side / sides).p2();
    QPainterPath circle;
    circle.addPolygon(polygon);
    return circle;
}

} // namespace

DotStamp::DotStamp(QPainter& painter, double diameter, const QColor& color, bool glows)
    : m_painter(painter), m_ratio(pixelRatio(painter)), m_diameter(diameter), m_color(color), m_glows(glows)
{}

void DotStamp::stamp(QPointF corner)
{
    // Positions are counted in quarter device pixels. At ratio 1 a corner at 10.3 becomes 41,
    // which is pixel 10 with phase 1.
    const QPoint fine = (corner * m_ratio * phases).toPoint();
    // Flooring keeps the phase in 0...3 for negative positions too: -1 gives pixel -1 and phase 3.
    // Integer division would give phase -1, an index outside the sprite array.
    const QPoint pixel(qFloor(fine.x() / double{phases}), qFloor(fine.y() / double{phases}));
    const QPoint phase = fine - pixel * phases;
    QPixmap& image = m_sprites[phase.y()][phase.x()];
    if (image.isNull())
        image = sprite(phase.x(), phase.y());
    const int margin = spriteMargin(m_ratio);
    // The sprite has its margin on the top and left as well, so it is moved back by that much.
    // Dividing whole pixels by the ratio keeps the copy on device pixels.
    m_painter.drawPixmap(QPointF(pixel - QPoint(margin, margin)) / m_ratio, image);
}

QPixmap DotStamp::sprite(int phaseX, int phaseY) const
{
    const auto key =
        QString("dot %1 %2 %3 %4,%5").arg(m_diameter).arg(m_color.rgba()).arg(m_glows).arg(phaseX).arg(phaseY);
    return cachedPixmap(key, m_ratio, [&] {
        const int margin = spriteMargin(m_ratio);
        const QPointF corner = (QPointF(margin, margin) + QPointF(phaseX, phaseY) / phases) / m_ratio;
        const QRectF dot(corner, QSizeF(m_diameter, m_diameter));
        // The extra pixel makes room for the phase, which shifts the dot by up to three quarters
        // of a pixel. A diameter of 3 at ratio 1 has a margin of 1 and a side of 6.
        const double side = m_diameter + (2 * margin + 1) / m_ratio;
        return paintedImage({side, side}, m_ratio, [&](QPainter& painter) {
            // The glow is a fainter, wider disc, so it has to go under the dot.
            if (m_glows)
                painter.fillPath(smoothCircle(inset(dot, -glowWidth)), faded(m_color, 0.25));
            painter.fillPath(smoothCircle(dot), m_color);
        });
    });
}

QColor unlitDotColor()
{
    return whiteAt(0.06);
}

double snapped(double position, const QPainter& painter)
{
    const double ratio = pixelRatio(painter);
    return qRound(position * ratio) / ratio;
}

void paintUnlitDots(QPainter& painter, double top, int columns, int rows, DotSize size)
{
    const double ratio = pixelRatio(painter);
    const auto draw = [&](QPainter& grid) {
        DotStamp unlit(grid, size.dot, unlitDotColor(), false);
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column)
                unlit.stamp(QPointF(column, row) * size.pitch());
        }
    };
    // The key leaves out `top`, since the block looks the same at any height and is only drawn
    // elsewhere.
    const auto key = QString("unlit %1x%2 %3 %4").arg(columns).arg(rows).arg(size.dot).arg(size.gap);
    painter.drawPixmap(QPointF(0, top), cachedPixmap(key, ratio, [&] {
                           return paintedImage(QSizeF(columns, rows) * size.pitch(), ratio, draw);
                       }));
}

} // namespace tolvane
