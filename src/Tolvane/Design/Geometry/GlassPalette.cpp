/*
 * Supplies the gradients and state-dependent colours of the glass look, along with a little
 * geometry for pulses and page backgrounds. A gradient is a list of stops that `gradientStops`
 * converts for a painter, while `stopAt` interpolates such a list to give the single colour at a
 * point.
 */
#include "Tolvane/Design/Geometry/GlassPalette.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace tolvane::GlassPalette {

namespace {

Stop stopAt(std::span<const Stop> stops, double location)
{
    // Written so that NaN also becomes 0.
    location = location > 0 ? std::min(location, 1.0) : 0;
    // The search leaves out the last stop, which then serves as the fallback; the list must not be
    // empty.
    const auto next = std::find_if(stops.begin(), stops.end() - 1,
                                   [location](const Stop& stop) { return stop.location >= location; });
    const Stop& previous = next == stops.begin() ? *next : *(next - 1);
    const double span = next->location - previous.location;
    // At the first stop, or where two share a location, the span is 0 and `next` counts in full.
    // In `pillStops`, 0.275 lies halfway to 0.55 and gets an alpha of 0.95.
    const double fraction = span > 0 ? (location - previous.location) / span : 1;
    return {next->color.over(previous.color, fraction), std::lerp(previous.alpha, next->alpha, fraction), location};
}

} // namespace

std::array<Stop, 4> sidebarStops(double height)
{
    const double total = std::max(height, 1.0);
    // Turns offsets into fractions: at height 840, 84 gives 0.1; at height 200, 360 is capped to
    // 1, which keeps the stops in order.
    const auto at = [total](double y) { return std::min(total, y) / total; };
    return {{{sidebarTop, 1, 0}, {sidebarUpper, 1, at(84)}, {sidebarLower, 1, at(360)}, {sidebarBottom, 1, 1}}};
}

QGradientStops gradientStops(std::span<const Stop> stops)
{
    QGradientStops result;
    for (const Stop& stop : stops)
        result.append({stop.location, stop.color.color(stop.alpha)});
    return result;
}

GradientEnds pillGradientEnds(double width, double height)
{
    constexpr double sine = 0.3420201433256687;
    constexpr double cosine = 0.9396926207859084;
    width = width >= 1 ? width : 1;
    height = height >= 1 ? height : 1;
    // Half the pill's extent along the axis, so that perpendiculars through the two ends meet the
    // top left and bottom right corners.
    const double half = (width * sine + height * cosine) / 2;
    const QPointF reach(half * sine / width, half * cosine / height);
    const QPointF centre(0.5, 0.5);
    return {centre - reach, centre + reach};
}

double pillFraction(double x, double y, double width, double height)
{
    const auto [start, end] = pillGradientEnds(width, height);
    const QPointF axis(width * (end.x() - start.x()), height * (end.y() - start.y()));
    const QPointF point(x - width * start.x(), y - height * start.y());
    // Projects onto the axis in real lengths, since unit coordinates would distort the angle; the
    // centre gives 0.5.
    return QPointF::dotProduct(point, axis) / QPointF::dotProduct(axis, axis);
}

GlassColor pillColor(double fraction, const GlassColor& background)
{
    const Stop stop = stopAt(pillStops, fraction);
    return stop.color.over(background, stop.alpha);
}

GlassColor onboardingColor(double fraction)
{
    return stopAt(onboardingStops, fraction).color;
}

GlassColor sidebarColor(double y, double height)
{
    const double fraction = y / std::max(height, 1.0);
    return fraction <= 1 ? stopAt(sidebarStops(height), fraction).color : sidebarBottom;
}

GlassColor templateDot(const std::optional<QString>& templateID)
{
    static const std::map<QString, quint32> dots{{"general", 0xFFC247},
                                                 {"sales", 0x3DDC97},
                                                 {"interview", 0x8FB4FF},
                                                 {"standup", 0xFF6FAE},
                                                 {"podcast", 0xB79CFF}};
    // No ID counts as "general", while an unknown one gets a separate fallback colour.
    const auto found = dots.find(templateID.value_or("general"));
    return GlassColor::fromHex(found == dots.end() ? 0xD7DEEE : found->second);
}

double keyOpacity(bool enabled, bool pressed)
{
    // Disabled wins over pressed.
    if (!enabled)
        return 0.45;
    return pressed ? 0.7 : 1;
}

std::array<GlassColor, 3> keyboardWave(bool dark)
{
    if (dark)
        return {waveTop, waveMiddle, waveBottom};
    return {waveMiddle, waveBottom, waveDeep};
}

double pulseReach(double diameter)
{
    // The growth is split between both sides: a diameter of 100 gives 14.
    return diameter * pulseGrowth * 0.5;
}

QRectF pageCanvas(const QRectF& column, const QRectF& page)
{
    const QRectF area = column.normalized();
    if (page.normalized().isEmpty())
        return {0, 0, area.width(), area.height()};
    // With the column at (200, 50), a page at the origin moves to (-200, -50) and keeps its size.
    return page.translated(-area.left(), -area.top());
}

} // namespace tolvane::GlassPalette
