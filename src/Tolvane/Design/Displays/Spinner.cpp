/*
 * Paints a ring of fading spokes and turns it in whole spoke steps. Showing the widget starts the
 * frame clock, whose ticks call advance(); that repaints only when the leading spoke changes. The
 * static paint() does the drawing and accepts any phase.
 */
#include "Tolvane/Design/Displays/Spinner.h"

#include "Tolvane/Design/Displays/AccessibleRole.h"
#include "Tolvane/Design/Geometry/GlassColor.h"
#include "Tolvane/Design/Geometry/Shapes.h"
#include "Tolvane/Design/Paint/DisplayOptions.h"
#include "Tolvane/Design/Paint/Skin.h"
#include "TolvanePlatform/Base/Localized.h"

#include <QPainter>

namespace tolvane {

namespace {

constexpr int spokes = 8;

} // namespace

Spinner::Spinner(int size, Clock& clock)
    : m_frames(
          this, [this] { advance(); }, clock)
{
    setFixedSize(size, size);
    setAccessibleRole(this, QAccessible::Animation);
    setAccessibleName(localized("In progress"));
}

void Spinner::paint(QPainter& painter, const QRectF& rect, const QColor& color, double phase)
{
    const double side = rect.width();
    // The spoke is placed relative to the centre and points up: for a side of 16 it starts 8 above
    // the centre and is 4.8 long.
    const QPainterPath spoke = capsule({-side / 16, -side / 2, side / 8, side * 0.3});
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(rect.center());
    painter.rotate(360 * phase);
    for (int behind = 0; behind < spokes; ++behind) {
        painter.fillPath(spoke, faded(color, 0.95 - 0.11 * behind));
        // Turning back by 45 degrees puts each fainter spoke behind the leading one, down to an
        // opacity of 0.18 for the last.
        painter.rotate(-360.0 / spokes);
    }
    painter.restore();
}

void Spinner::showEvent(QShowEvent*)
{
    // The setting is read on each show. While the clock is off, the leading spoke stays where it
    // was.
    m_frames.setRunning(!DisplayOptions::current().reduceMotion);
}

void Spinner::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint(painter, rect(), skinOf(this).ink, static_cast<double>(m_leadingSpoke) / spokes);
}

void Spinner::advance()
{
    // Each spoke leads for 100 ms: a phase of 0.3 gives 2.4, cut to spoke 2.
    const auto spoke = static_cast<int>(m_frames.phase(800ms) * spokes);
    if (std::exchange(m_leadingSpoke, spoke) != spoke)
        update();
}

} // namespace tolvane
