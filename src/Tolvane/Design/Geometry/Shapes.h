#pragma once

#include <QPainterPath>
#include <QRectF>
#include <QRegion>

namespace tolvane {

struct CornerRadii {
    double topLeft = 0;
    double topRight = 0;
    double bottomRight = 0;
    double bottomLeft = 0;
};

/// A rectangle with continuous corners: the curvature grows gradually out of each side. A radius is at most half the
/// shorter side, which gives a capsule or a circle.
[[nodiscard]] QPainterPath roundedRect(const QRectF& rect, double radius);
[[nodiscard]] QPainterPath roundedRect(const QRectF& rect, const CornerRadii& radii);
[[nodiscard]] QPainterPath capsule(const QRectF& rect);

/// The pixels whose centres lie in `shape`, for a window's mask. A polygon of whole points would have ragged curves.
[[nodiscard]] QRegion regionOf(const QPainterPath& shape);

/// How far along a side a continuous corner reaches, as a multiple of its radius.
inline constexpr double cornerReach = 1.6;

/// `rect` smaller by `amount` on every side, or larger for a negative amount.
[[nodiscard]] QRectF inset(const QRectF& rect, double amount);
[[nodiscard]] QRectF squareAround(QPointF centre, double side);

/// A tab that flares into the edge on its right, reaching `corner` above and below its rectangle there.
/// Without a corner it is a capsule.
struct JoinedTab {
    double corner = 0;

    [[nodiscard]] QPainterPath path(const QRectF& rect) const;
};

} // namespace tolvane
