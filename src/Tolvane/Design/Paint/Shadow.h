#pragma once

#include <QColor>
#include <QMargins>
#include <QPainter>

namespace tolvane {

struct Shadow {
    QColor color;
    double radius = 0;
    QPointF offset;

    /// How far it shows past the shape that casts it.
    [[nodiscard]] QMargins reach() const;
};

// Shadows of a rounded rectangle; half the shorter side as `cornerRadius` gives a capsule's or a circle's.
// Each is blurred once and cached, whatever the size of the rectangle.

void paintShadow(QPainter& painter, const QRectF& rect, double cornerRadius, const Shadow& shadow);

/// Leaves out what lies under the shape, where it would darken a translucent fill.
void paintShadowAround(QPainter& painter, const QRectF& rect, double cornerRadius, const Shadow& shadow);

/// The shadow that the shape's edge casts into it.
void paintInnerShadow(QPainter& painter, const QRectF& rect, double cornerRadius, const Shadow& shadow);

/// Erases what `image` has inside `shape`, or outside it.
[[nodiscard]] QImage erasedInside(QImage image, const QPainterPath& shape);
[[nodiscard]] QImage erasedOutside(QImage image, const QPainterPath& shape);

} // namespace tolvane
