/*
 * Chooses the tray icon's colours from the status and paints it. `of` turns the status and the
 * command mode into a plain value. `icon` then paints that value once per bitmap size, through one
 * drawing routine that works in its own units and knows nothing of pixels.
 */
#include "Tolvane/Shell/MenubarMark.h"

#include "Tolvane/Design/Displays/LED.h"
#include "Tolvane/Design/Geometry/Shapes.h"
#include "Tolvane/Design/Paint/Images.h"

#include <QPainter>

namespace tolvane {
namespace {

constexpr double padding = 3;
constexpr double lampSize = 5;
constexpr double lampGap = 4;
constexpr double barWidth = 1.6;
constexpr double barGap = 1.5;
/// In sixteenths of the tile's height.
constexpr std::array barHeights{3, 6, 9, 6, 4};
// One gap is taken off because none follows the last bar: 6 + 5 + 4 + 5 * 3.1 - 1.5 gives a square
// of 29 units.
constexpr double side = 2 * padding + lampSize + lampGap + barHeights.size() * (barWidth + barGap) - barGap;

void paint(QPainter& painter, const MenubarMark& mark)
{
    painter.fillPath(roundedRect(QRectF(0, 0, side, side), side / 4), Theme::ink.color());
    LED::paint(painter, squareAround({padding + lampSize / 2, side / 2}, lampSize), mark.lamp, mark.isLit);

    double left = padding + lampSize + lampGap;
    for (const int sixteenths : barHeights) {
        const double height = side * sixteenths / 16;
        painter.fillPath(capsule({left, (side - height) / 2, barWidth, height}), mark.bars.color());
        left += barWidth + barGap;
    }
}

} // namespace

MenubarMark MenubarMark::of(const TolvaneStatus& status, bool commandMode)
{
    const GlassColor lit = commandMode ? Theme::cmd : Theme::rec;
    switch (status.kind) {
        using enum TolvaneStatus::Kind;
    case listening: return {lit, true, commandMode ? Theme::cmdDot : Theme::rec};
    case error: return {lit, true, Theme::paper};
    case paused: return {Theme::ledOff, false, Theme::ledOff};
    case idle:
    case processing:
    case notice: break;
    }
    // Idle, processing and notice share one look. Their bars stay in paper, which sets them apart
    // from paused, where the bars take the unlit lamp's colour.
    return {Theme::ledOff, false, Theme::paper};
}

QIcon MenubarMark::icon() const
{
    QIcon icon;
    for (const int pixels : {22, 32, 64}) {
        icon.addPixmap(QPixmap::fromImage(paintedImage(QSizeF(pixels, pixels), 1, [&](QPainter& painter) {
            // Maps the 29 units onto the bitmap, so at 64 pixels a unit is about 2.2 pixels.
            painter.scale(pixels / side, pixels / side);
            paint(painter, *this);
        })));
    }
    return icon;
}

} // namespace tolvane
