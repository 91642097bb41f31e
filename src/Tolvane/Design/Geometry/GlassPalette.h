#pragma once

#include "Tolvane/Design/Geometry/GlassColor.h"

#include <QBrush>
#include <QRectF>
#include <QString>

#include <array>
#include <optional>
#include <span>

/// The colours, opacities and gradients of the dark glass look.
namespace tolvane::GlassPalette {

inline constexpr auto white = GlassColor::fromHex(0xFFFFFF);
inline constexpr auto page = GlassColor::fromHex(0x172A50);
inline constexpr auto sidebarTop = GlassColor::fromHex(0x4F8BE6);
inline constexpr auto sidebarUpper = GlassColor::fromHex(0x2A58A8);
inline constexpr auto sidebarLower = GlassColor::fromHex(0x162C58);
inline constexpr auto sidebarBottom = GlassColor::fromHex(0x0E1830);
inline constexpr auto rec = GlassColor::fromHex(0xFF4A12);
inline constexpr auto recTextTop = GlassColor::fromHex(0xD23C07);
inline constexpr auto recTextBottom = GlassColor::fromHex(0xB83005);
inline constexpr auto waveTop = GlassColor::fromHex(0xFFFFFF);
inline constexpr auto waveMiddle = GlassColor::fromHex(0x8FD6FF);
inline constexpr auto waveBottom = GlassColor::fromHex(0x3F7FE0);
inline constexpr auto waveDeep = GlassColor::fromHex(0x1F4FB0);
/// Stands in for translucent glass while transparency is reduced.
inline constexpr auto solidSurface = GlassColor::fromHex(0x26396A);
inline constexpr auto phoneSideGlow = GlassColor::fromHex(0x5670E8);
inline constexpr auto ok = GlassColor::fromHex(0x3DDC97);
inline constexpr auto lampOff = GlassColor::fromHex(0x7B88A8);
inline constexpr auto displayTop = GlassColor::fromHex(0x070D1D);
inline constexpr auto displayBottom = GlassColor::fromHex(0x0B1428);
inline constexpr auto pillRecText = GlassColor::fromHex(0xFF7A4D);
inline constexpr auto pillCommandText = GlassColor::fromHex(0xA9BAFF);
inline constexpr auto commandRim = GlassColor::fromHex(0x5B7BFF);
inline constexpr auto meetingClock = GlassColor::fromHex(0xFF8A60);
inline constexpr auto pageRecText = meetingClock;
inline constexpr auto meetingGlowTop = GlassColor::fromHex(0x2F5AA6);
inline constexpr auto meetingGlowBottom = GlassColor::fromHex(0x0F3D44);
inline constexpr GlassColor pageGlow{0.51, 0.63, 0.84};
inline constexpr auto focusRing = GlassColor::fromHex(0x8FB4FF);

inline constexpr double secondaryTextAlpha = 0.72;
inline constexpr double phoneGlowAlpha = 0.4;
inline constexpr double phoneSideGlowAlpha = 0.2;
inline constexpr double pulseGrowth = 0.28;
inline constexpr double stepTextAlpha = 0.94;
inline constexpr double stepCircleAlpha = 0.14;
inline constexpr double stepDoneAlpha = 0.7;
inline constexpr double pillTagAlpha = 0.85;
inline constexpr double pillCaptionAlpha = 0.82;
inline constexpr double rowTextGlassAlpha = 0.12;
inline constexpr double cardGlassAlpha = 0.14;
inline constexpr double pageGlowAlpha = 0.15;

struct Stop {
    GlassColor color;
    double alpha = 1;
    double location = 0;
};

inline constexpr std::array<Stop, 3> pillStops{{
    {GlassColor::fromHex(0x4C70B0), 0.94, 0},
    {GlassColor::fromHex(0x16274B), 0.96, 0.55},
    {GlassColor::fromHex(0x113642), 0.95, 1},
}};

inline constexpr std::array<Stop, 4> onboardingStops{{
    {GlassColor::fromHex(0x5B97EE), 1, 0},
    {GlassColor::fromHex(0x3F74C8), 1, 0.38},
    {GlassColor::fromHex(0x2D58A4), 1, 0.64},
    {GlassColor::fromHex(0x244684), 1, 1},
}};

/// The upper stops keep their distance from the top, however tall the sidebar is.
[[nodiscard]] std::array<Stop, 4> sidebarStops(double height);

/// `stops` as a painter takes them.
[[nodiscard]] QGradientStops gradientStops(std::span<const Stop> stops);

struct GradientEnds {
    QPointF start;
    QPointF end;
};

/// The pill gradient's axis, 20 degrees off the vertical, in unit coordinates of the pill.
[[nodiscard]] GradientEnds pillGradientEnds(double width, double height);
/// Where a point of the pill lies along that axis: 0 at its start, 1 at its end.
[[nodiscard]] double pillFraction(double x, double y, double width, double height);

[[nodiscard]] GlassColor pillColor(double fraction, const GlassColor& background);
[[nodiscard]] GlassColor onboardingColor(double fraction);
[[nodiscard]] GlassColor sidebarColor(double y, double height);

[[nodiscard]] GlassColor templateDot(const std::optional<QString>& templateID);

[[nodiscard]] double keyOpacity(bool enabled, bool pressed);

/// The keyboard's level wave, top to bottom; the light keyboard's sits one step deeper.
[[nodiscard]] std::array<GlassColor, 3> keyboardWave(bool dark);

/// How far a pulse reaches past a circle of `diameter` at its largest.
[[nodiscard]] double pulseReach(double diameter);

/// The page in the column's own coordinates, or the column's whole area while the page has none.
[[nodiscard]] QRectF pageCanvas(const QRectF& column, const QRectF& page);

} // namespace tolvane::GlassPalette
