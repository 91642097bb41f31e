/*
 * Makes shadows by filling a shape moved by the offset, blurring it and, for two of the three
 * kinds, erasing one side of the unmoved edge. The public painters pick a Kind, and paint() wraps
 * it in a StretchableImage whose key holds everything but the size, so render() runs only on a
 * cache miss.
 */
#include "Tolvane/Design/Paint/Shadow.h"

#include "Tolvane/Design/Geometry/Shapes.h"
#include "Tolvane/Design/Paint/Images.h"

#include <QtMath>

#include <algorithm>

namespace tolvane {

namespace {

enum class Kind { whole, around, inner };

QPainterPath outsideOf(QPainterPath shape, QSizeF canvas)
{
    // Under the odd-even rule, QPainterPath's default, the shape inside the added rectangle
    // becomes a hole.
    shape.addRect(inset(QRectF(QPointF(), canvas), -1));
    return shape;
}

QImage render(Kind kind, const Shadow& shadow, const QPainterPath& shape, QSizeF canvas, double ratio)
{
    const QPainterPath cast = shape.translated(shadow.offset);
    const auto draw = [&](QPainter& painter) {
        // An inner shadow is cast by everything outside the moved shape, and the blur carries it
        // in over the edge.
        painter.fillPath(kind == Kind::inner ? outsideOf(cast, canvas) : cast, shadow.color);
    };
    QImage image = blurred(paintedImage(canvas, ratio, draw), shadow.radius);
    if (kind == Kind::whole)
        return image;
    return kind == Kind::around ? erasedInside(std::move(image), shape) : erasedOutside(std::move(image), shape);
}

void paint(Kind kind, QPainter& painter, const QRectF& rect, double cornerRadius, const Shadow& shadow)
{
    // The sum of both shifts covers the offset in any direction: radius 4 and offset 0,2 give 10 +
    // 2 + 1 = 13.
    const int margin = blurReach(shadow.radius) + qCeil(shadow.offset.manhattanLength()) + 1;
    // Each half has room for the corner, the shadow's reach inwards and two spare pixels, so that
    // the middle which gets stretched is uniform.
    const double side = 2 * (cornerRadius * cornerReach + margin + 2);
    const StretchableImage image{.key = QString("shadow %1 %2 %3 %4 %5,%6")
                                            .arg(static_cast<int>(kind))
                                            .arg(cornerRadius)
                                            .arg(shadow.color.rgba())
                                            .arg(shadow.radius)
                                            .arg(shadow.offset.x())
                                            .arg(shadow.offset.y()),
                                 .smallest = {side, side},
                                 .margin = margin,
                                 .render = [&](QSizeF canvas, const QRectF& shape, double ratio) {
                                     return render(kind, shadow, roundedRect(shape, cornerRadius), canvas, ratio);
                                 }};
    image.paint(painter, rect);
}

} // namespace

QMargins Shadow::reach() const
{
    // A shift away from a side shortens the reach there: radius 4 and offset 0,6 give 10 left and
    // right, 4 above and 16 below. It stops at 0 once the shift outruns the blur.
    const auto past = [this](double shift) { return std::max(blurReach(radius) + qCeil(shift), 0); };
    return {past(-offset.x()), past(-offset.y()), past(offset.x()), past(offset.y())};
}

void paintShadow(QPainter& painter, const QRectF& rect, double cornerRadius, const Shadow& shadow)
{
    if (shadow.radius > 0)
        paint(Kind::whole, painter, rect, cornerRadius, shadow);
    else
        painter.fillPath(roundedRect(rect.translated(shadow.offset), cornerRadius), shadow.color);
}

void paintShadowAround(QPainter& painter, const QRectF& rect, double cornerRadius, const Shadow& shadow)
{
    paint(Kind::around, painter, rect, cornerRadius, shadow);
}

void paintInnerShadow(QPainter& painter, const QRectF& rect, double cornerRadius, const Shadow& shadow)
{
    paint(Kind::inner, painter, rect, cornerRadius, shadow);
}

QImage erasedInside(QImage image, const QPainterPath& shape)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // This mode scales what is there by one minus the fill's alpha, so black's colour never shows
    // and antialiased edges fade smoothly.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.fillPath(shape, Qt::black);
    painter.end();
    return image;
}

QImage erasedOutside(QImage image, const QPainterPath& shape)
{
    const QPainterPath outside = outsideOf(shape, image.deviceIndependentSize());
    return erasedInside(std::move(image), outside);
}

} // namespace tolvane
