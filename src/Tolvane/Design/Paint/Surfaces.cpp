/*
 * Paints the fills, borders, glows and glass layers that panels and controls are made of. Most of
 * the work comes down to paintFill, which fills a rounded rectangle, and paintBorder, which fills
 * the band between two of them. A glass surface is laid down in order: shadow and tint, then soft
 * edge and rim, and both halves ask the display options themselves. Both basic calls switch
 * antialiasing on and leave it on, so the caller's painter keeps that hint afterwards.
 */
#include "Tolvane/Design/Paint/Surfaces.h"

#include "Tolvane/Design/Geometry/GlassPalette.h"
#include "Tolvane/Design/Geometry/Shapes.h"
#include "Tolvane/Design/Paint/DisplayOptions.h"
#include "Tolvane/Design/Paint/Images.h"
#include "Tolvane/Design/Paint/Theme.h"

#include <QWidget>

#include <algorithm>

namespace tolvane {

namespace {

QLinearGradient gradient(QPointF from, QPointF to, const QGradientStops& stops)
{
    QLinearGradient result(from, to);
    result.setStops(stops);
    return result;
}

// Exactly half counts as dark. The button and field faces apply this to their ink and take light
// ink as the sign of a dark background.
bool isLight(const QColor& color)
{
    return color.lightnessF() > 0.5F;
}

QColor focusRingOn(bool lightBackground)
{
    return lightBackground ? Theme::cmd.color() : GlassPalette::focusRing.color();
}

/// A soft light along the top of a glass surface and a cool one along its bottom.
void paintSoftEdge(QPainter& painter, const QRectF& rect, double radius)
{
    constexpr double blur = 3;
    constexpr double width = 4;
    // A taller surface stretches the clear middle, which keeps the cached image small.
    constexpr double tallest = 600;
    const auto render = [radius](QSizeF canvas, const QRectF& shape, double ratio) {
        const QColor cool = srgb(0.47, 0.7, 1.0, 0.2);
        // The white is gone at 35 percent of the height and the blue begins at 70, so the stretch
        // between them is clear.
        const auto light =
            verticalGradient(shape, {{0, whiteAt(0.22)}, {0.35, whiteAt(0)}, {0.7, faded(cool, 0)}, {1, cool}});
        const auto draw = [&](QPainter& edge) { paintBorder(edge, shape, radius, light, width); };
        // The blur spreads the line to both sides of the outline, so the cut has to come after it;
        // otherwise light would spill out of the glass.
        return erasedOutside(blurred(paintedImage(canvas, ratio, draw), blur), roundedRect(shape, radius));
    };
    // The key names only the radius because blur, width and colours are fixed here. Any of them
    // that came to vary between calls would have to join it.
    const StretchableImage edge{.key = QString("soft edge %1").arg(radius),
                                .smallest = {2 * (radius * cornerReach + width + blurReach(blur)), tallest},
                                .margin = blurReach(blur),
                                .render = render};
    edge.paint(painter, rect);
}

} // namespace

QLinearGradient verticalGradient(const QRectF& rect, const QGradientStops& stops)
{
    return gradient(rect.topLeft(), rect.bottomLeft(), stops);
}

QLinearGradient diagonalGradient(const QRectF& rect, const QGradientStops& stops)
{
    return gradient(rect.topLeft(), rect.bottomRight(), stops);
}

void paintGlow(QPainter& painter, const QRectF& rect, QPointF unitCentre, double radius, const QColor& color)
{
    // A unit centre of (0.5, 0) is the middle of the top edge: in a rect 200 wide that starts at x
    // 10, it lies at x 110.
    const QPointF centre = rect.topLeft() + QPointF(unitCentre.x() * rect.width(), unitCentre.y() * rect.height());
    QRadialGradient glow(centre, radius);
    glow.setStops({{0, color}, {1, faded(color, 0)}});
    // The glow is clear beyond its radius, so only the square around it is filled, cut to the
    // rect. Rounding that square outwards keeps the partly covered pixels at its edge.
    painter.fillRect(rect & QRectF(squareAround(centre, 2 * radius).toAlignedRect()), glow);
}

void paintFill(QPainter& painter, const QRectF& rect, double radius, const QBrush& fill)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(roundedRect(rect, radius), fill);
}

void paintBorder(QPainter& painter, const QRectF& rect, double radius, const QBrush& line, double width)
{
    // Filling between two outlines is smoother than Qt's thin strokes.
    QPainterPath band = roundedRect(rect, radius);
    // The path keeps Qt's odd-even fill rule, which turns the inner outline into a hole. Taking
    // the width off the radius keeps the band even round the corners: 8 with a width of 1.5 gives
    // 6.5 inside. The floor of 0 covers lines thicker than the radius.
    band.addPath(roundedRect(inset(rect, width), std::max(radius - width, 0.0)));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(band, line);
}

void GlassRim::paint(QPainter& painter, const QRectF& rect, double radius)
{
    paintBorder(
        painter, rect, radius,
        diagonalGradient(rect, {{0, whiteAt(0.62)}, {0.3, whiteAt(0.12)}, {0.62, whiteAt(0.03)}, {1, whiteAt(0.34)}}));
}

Shadow glassShadow()
{
    return {srgb(0.01, 0.03, 0.1, 0.55), 12, {0, 14}};
}

void paintGlassSurface(QPainter& painter, const QRectF& rect, double radius)
{
    paintGlassSurfaceBehind(painter, rect, radius);
    paintGlassSurfaceOver(painter, rect, radius);
}

void paintGlassSurfaceBehind(QPainter& painter, const QRectF& rect, double radius)
{
    // The solid surface gets no shadow, and the other half leaves out the soft edge under the same
    // setting, but the rim is painted either way.
    if (DisplayOptions::current().reduceTransparency) {
        paintFill(painter, rect, radius, GlassPalette::solidSurface.color());
        return;
    }
    paintShadowAround(painter, rect, radius, glassShadow());
    paintFill(painter, rect, radius,
              diagonalGradient(rect, {{0, whiteAt(0.14)}, {0.42, whiteAt(0.045)}, {1, whiteAt(0.07)}}));
}

void paintGlassSurfaceOver(QPainter& painter, const QRectF& rect, double radius)
{
    if (!DisplayOptions::current().reduceTransparency)
        paintSoftEdge(painter, rect, radius);
    GlassRim::paint(painter, rect, radius);
}

void paintGlassDisplay(QPainter& painter, const QRectF& rect, double radius)
{
    paintFill(
        painter, rect, radius,
        verticalGradient(rect, {{0, GlassPalette::displayTop.color()}, {1, GlassPalette::displayBottom.color()}}));
    paintInnerShadow(painter, rect, radius, {blackAt(0.65), 5, {0, 3}});
    paintBorder(painter, rect, radius, whiteAt(0.07));
}

void paintButtonFace(QPainter& painter, const QRectF& rect, double radius, const QColor& ink, bool hovered)
{
    // Light ink tints by 0.12 and dark ink by 0.04; hovering adds 0.05, which makes 0.17 or 0.09.
    const double tint = isLight(ink) ? 0.12 : 0.04;
    paintFill(painter, rect, radius, faded(ink, hovered ? tint + 0.05 : tint));
    paintBorder(painter, rect, radius, verticalGradient(rect, {{0, faded(ink, 0.18)}, {1, faded(ink, 0.08)}}));
}

void paintFieldFace(QPainter& painter, const QRectF& rect, const QColor& ink, bool focused)
{
    paintFill(painter, rect, controlRadius, isLight(ink) ? GlassPalette::displayTop.color(0.32) : whiteAt(1));
    // The ring wants to know about the background, so the test on the ink is turned round.
    if (focused)
        paintBorder(painter, rect, controlRadius, focusRingOn(!isLight(ink)), 1.5);
    else
        paintBorder(painter, rect, controlRadius, faded(ink, 0.18));
}

bool showsFocus(const QWidget* widget)
{
    // Qt sets this attribute on the top-level window, not on the widget, when focus moves by
    // keyboard.
    return widget->hasFocus() && widget->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

QColor focusRingColor(const QPalette& palette)
{
    return focusRingOn(isLight(palette.color(QPalette::Window)));
}

void paintFocusRing(QPainter& painter, const QRectF& rect, double radius)
{
    paintFocusRing(painter, rect, radius, GlassPalette::focusRing.color());
}

void paintFocusRing(QPainter& painter, const QRectF& rect, double radius, const QColor& color)
{
    // A negative inset grows the rect, and the line of 2 lies inside the grown outline, which
    // leaves a gap of 2 around the control. The radius grows by the same reach, 8 to 12 for
    // instance, so the curves stay parallel.
    paintBorder(painter, inset(rect, -focusRingReach), radius + focusRingReach, color, 2);
}

} // namespace tolvane
