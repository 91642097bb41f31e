/*
 * Builds the outlines that windows and controls are filled, stroked and masked with. `roundedRect`
 * walks clockwise from the middle of the top side and hands each corner to `addCorner`; `capsule`
 * is the same walk at the largest radius, and `JoinedTab` falls back to it when it has no flare.
 * `regionOf` turns a finished path into whole pixels.
 */
#include "Tolvane/Design/Geometry/Shapes.h"

#include <QBitmap>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace tolvane {

namespace {

/// Continues `path` around `corner`, arriving along `in` and leaving along `out`: a circular arc, eased into each side
/// by a curve. The easing gives way where the sides leave no `room` for it.
void addCorner(QPainterPath& path, QPointF corner, QPointF in, QPointF out, double radius, double room)
{
    radius = std::min(radius, room);
    // Negated, so that a NaN radius also ends in the plain sharp corner.
    if (!(radius > 0)) {
        path.lineTo(corner);
        return;
    }
    const double reach = std::min(radius * cornerReach, room);
    // With full room the reach is 1.6 radii, so each easing turns 45 * 0.6 = 27 degrees and the
    // arc keeps 36. Where the room is just the radius, the easing is 0 and the arc is a plain
    // quarter circle.
    const double eased = qDegreesToRadians(45 * (reach / radius - 1));
    const double arc = qDegreesToRadians(90.0) - 2 * eased;

    // Points are given as (distance before the corner, distance from the side); the second half mirrors the first.
    const QPointF arcEnd(radius * (1 - std::sin(eased)), radius * (1 - std::cos(eased)));
    const double handle = 4.0 / 3 * std::tan(arc / 4) * radius;
    const QPointF arcControl = arcEnd + handle * QPointF(-std::cos(eased), std::sin(eased));
    const QPointF inner(radius * (1 - std::tan(eased / 2)), 0);
    const QPointF outer(inner.x() + (reach - inner.x()) / 3, 0);
    const auto before = [&](QPointF point) { return corner - in * point.x() + out * point.y(); };
    const auto after = [&](QPointF point) { return corner + out * point.x() - in * point.y(); };

    path.lineTo(before({reach, 0}));
    path.cubicTo(before(outer), before(inner), before(arcEnd));
    path.cubicTo(before(arcControl), after(arcControl), after(arcEnd));
    path.cubicTo(after(inner), after(outer), after({reach, 0}));
}

} // namespace

QPainterPath roundedRect(const QRectF& rect, double radius)
{
    return roundedRect(rect, {radius, radius, radius, radius});
}

QPainterPath roundedRect(const QRectF& rect, const CornerRadii& radii)
{
    if (rect.isEmpty())
        return {};
    // Half the shorter side, so that two corners on the same side cannot overlap.
    const double room = std::min(rect.width(), rect.height()) / 2;
    QPainterPath path(QPointF(rect.center().x(), rect.top()));
    addCorner(path, rect.topRight(), {1, 0}, {0, 1}, radii.topRight, room);
    addCorner(path, rect.bottomRight(), {0, 1}, {-1, 0}, radii.bottomRight, room);
    addCorner(path, rect.bottomLeft(), {-1, 0}, {0, -1}, radii.bottomLeft, room);
    addCorner(path, rect.topLeft(), {0, -1}, {1, 0}, radii.topLeft, room);
    path.closeSubpath();
    return path;
}

QPainterPath capsule(const QRectF& rect)
{
    return roundedRect(rect, std::min(rect.width(), rect.height()) / 2);
}

QRegion regionOf(const QPainterPath& shape)
{
    const QRect bounds = shape.boundingRect().toAlignedRect();
    if (bounds.isEmpty())
        return {};
    QBitmap pixels(bounds.size());
    pixels.clear();
    // The temporary painter ends with this statement, before the bitmap is read. It does not
    // antialias, so a pixel is either in or out.
    QPainter(&pixels).fillPath(shape.translated(-bounds.topLeft()), Qt::color1);
    return QRegion(pixels).translated(bounds.topLeft());
}

QRectF inset(const QRectF& rect, double amount)
{
    return rect.adjusted(amount, amount, -amount, -amount);
}

QRectF squareAround(QPointF centre, double side)
{
    return {centre.x() - side / 2, centre.y() - side / 2, side, side};
}

QPainterPath JoinedTab::path(const QRectF& rect) const
{
    if (!(corner > 0.5))
        return capsule(rect);
    constexpr double largestRadius = 20;
    // A tab 60 high gets circles 40 across, which leaves 20 of straight side between the two arcs
    // on the left.
    const double diameter = 2 * std::min(rect.height() / 2, largestRadius);
    QPainterPath tab(QPointF(rect.right(), rect.top() - corner));
    tab.quadTo(rect.topRight(), {rect.right() - corner, rect.top()});
    tab.arcTo(rect.left(), rect.top(), diameter, diameter, 90, 90);
    tab.arcTo(rect.left(), rect.bottom() - diameter, diameter, diameter, 180, 90);
    tab.lineTo(rect.right() - corner, rect.bottom());
    tab.quadTo(rect.bottomRight(), {rect.right(), rect.bottom() + corner});
    tab.closeSubpath();
    return tab;
}

} // namespace tolvane
