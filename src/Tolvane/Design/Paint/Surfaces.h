#pragma once

#include "Tolvane/Design/Paint/Shadow.h"

#include <QBrush>
#include <QPainter>

// What panels and controls are painted with. Every shape is a rounded rectangle with continuous corners; half the
// shorter side as `radius` gives a capsule or a circle.

namespace tolvane {

[[nodiscard]] QLinearGradient verticalGradient(const QRectF& rect, const QGradientStops& stops);
/// From the top left corner to the bottom right one.
[[nodiscard]] QLinearGradient diagonalGradient(const QRectF& rect, const QGradientStops& stops);

/// Fills `rect` with a light that fades from `color`, at a point in unit coordinates, to nothing at `radius`.
void paintGlow(QPainter& painter, const QRectF& rect, QPointF unitCentre, double radius, const QColor& color);

void paintFill(QPainter& painter, const QRectF& rect, double radius, const QBrush& fill);
/// A line just inside the outline.
void paintBorder(QPainter& painter, const QRectF& rect, double radius, const QBrush& line, double width = 1);

/// The light that catches the edge of glass.
namespace GlassRim {
void paint(QPainter& painter, const QRectF& rect, double radius);
}

/// The shadow under a glass surface.
[[nodiscard]] Shadow glassShadow();
/// A translucent panel with its shadow, soft edge and rim; a solid one with a rim while transparency is reduced.
void paintGlassSurface(QPainter& painter, const QRectF& rect, double radius);
/// The same in two layers, for a fill of its own that lies on the panel and under the light on its edges.
void paintGlassSurfaceBehind(QPainter& painter, const QRectF& rect, double radius);
void paintGlassSurfaceOver(QPainter& painter, const QRectF& rect, double radius);
/// The dark panel behind a dot-matrix text or a wave.
void paintGlassDisplay(QPainter& painter, const QRectF& rect, double radius);

/// The corner radius of everyday buttons, pickers and fields.
inline constexpr double controlRadius = 8;
/// Their faces are tints of the `ink` that their text is in, so they suit any background.
void paintButtonFace(QPainter& painter, const QRectF& rect, double radius, const QColor& ink, bool hovered);
void paintFieldFace(QPainter& painter, const QRectF& rect, const QColor& ink, bool focused);

/// Whether `widget` has the focus and the user is moving it with the keyboard.
[[nodiscard]] bool showsFocus(const QWidget* widget);
/// How far the focus ring lies outside its control.
inline constexpr int focusRingReach = 4;
/// The colour that marks keyboard focus: a pale blue on the glass look, a deep one that stands out on paper.
[[nodiscard]] QColor focusRingColor(const QPalette& palette);
void paintFocusRing(QPainter& painter, const QRectF& rect, double radius);
void paintFocusRing(QPainter& painter, const QRectF& rect, double radius, const QColor& color);

} // namespace tolvane
