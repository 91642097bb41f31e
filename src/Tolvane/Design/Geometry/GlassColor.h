#pragma once

#include <QColor>

namespace tolvane {

/// An opaque sRGB colour with components in 0...1.
struct GlassColor {
    double red = 0;
    double green = 0;
    double blue = 0;

    /// From 0xRRGGBB; higher bits are ignored.
    [[nodiscard]] static constexpr GlassColor fromHex(quint32 hex)
    {
        return {((hex >> 16) & 0xFF) / 255.0, ((hex >> 8) & 0xFF) / 255.0, (hex & 0xFF) / 255.0};
    }

    /// This colour laid over `background` with opacity `alpha`.
    [[nodiscard]] GlassColor over(const GlassColor& background, double alpha) const;

    /// The WCAG contrast ratio, from 1 to 21.
    [[nodiscard]] double contrast(const GlassColor& other) const;

    [[nodiscard]] QColor color(double alpha = 1) const;
    operator QColor() const { return color(); }

    bool operator==(const GlassColor&) const = default;
};

[[nodiscard]] QColor srgb(double red, double green, double blue, double alpha = 1);
[[nodiscard]] QColor whiteAt(double alpha);
[[nodiscard]] QColor blackAt(double alpha);

/// `color` with its opacity multiplied by `factor`.
[[nodiscard]] QColor faded(QColor color, double factor);

/// The colour `fraction` of the way between two others.
[[nodiscard]] QColor mixed(const QColor& from, const QColor& to, double fraction);

} // namespace tolvane
