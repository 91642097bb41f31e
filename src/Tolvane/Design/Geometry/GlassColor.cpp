/*
 * Blends opaque colours, measures their contrast and converts them to Qt's colours. Components are
 * clamped only on the way to a `QColor`, so the arithmetic before that may leave 0...1.
 */
#include "Tolvane/Design/Geometry/GlassColor.h"

#include <algorithm>
#include <cmath>

namespace tolvane {

namespace {

double linearised(double component)
{
    // Undoes the sRGB curve, because luminance needs linear light; near black the curve is a
    // straight line.
    return component <= 0.04045 ? component / 12.92 : std::pow((component + 0.055) / 1.055, 2.4);
}

double luminance(const GlassColor& color)
{
    return 0.2126 * linearised(color.red) + 0.7152 * linearised(color.green) + 0.0722 * linearised(color.blue);
}

float unit(double value)
{
    return static_cast<float>(std::clamp(value, 0.0, 1.0));
}

} // namespace

GlassColor GlassColor::over(const GlassColor& background, double alpha) const
{
    // Works on the encoded components, not on linear light: white over black at 0.25 gives 0.25.
    const auto blend = [alpha](double front, double back) { return front * alpha + back * (1 - alpha); };
    return {blend(red, background.red), blend(green, background.green), blend(blue, background.blue)};
}

double GlassColor::contrast(const GlassColor& other) const
{
    // Given a braced list, `minmax` returns values, so the names outlive the temporaries. Sorting
    // makes the order of the colours irrelevant; white and black give 1.05 / 0.05 = 21.
    const auto [darker, lighter] = std::minmax({luminance(*this), luminance(other)});
    return (lighter + 0.05) / (darker + 0.05);
}

QColor GlassColor::color(double alpha) const
{
    return srgb(red, green, blue, alpha);
}

QColor srgb(double red, double green, double blue, double alpha)
{
    return QColor::fromRgbF(unit(red), unit(green), unit(blue), unit(alpha));
}

QColor whiteAt(double alpha)
{
    return srgb(1, 1, 1, alpha);
}

QColor blackAt(double alpha)
{
    return srgb(0, 0, 0, alpha);
}

QColor faded(QColor color, double factor)
{
    color.setAlphaF(unit(color.alphaF() * factor));
    return color;
}

QColor mixed(const QColor& from, const QColor& to, double fraction)
{
    const auto between = [fraction](double start, double end) { return std::lerp(start, end, fraction); };
    return srgb(between(from.redF(), to.redF()), between(from.greenF(), to.greenF()), between(from.blueF(), to.blueF()),
                between(from.alphaF(), to.alphaF()));
}

} // namespace tolvane
