/*
 * Draws a label and, to its right, a bar as wide as the last level. `setLevel` turns the level
 * into a width, and painting uses that width alone.
 */
#include "Tolvane/Meeting/MeetingMeter.h"

#include "Tolvane/Design/Displays/AccessibleRole.h"
#include "Tolvane/Design/Kit.h"
#include "Tolvane/Design/Paint/Shadow.h"
#include "Tolvane/Design/Paint/TextLines.h"

#include <algorithm>

namespace tolvane {
namespace {

constexpr int trackWidth = 60;
constexpr int labelGap = 6;
constexpr int glowRoom = 5;
constexpr double stubWidth = 2;
constexpr double barHeight = 4;

QFont labelFont()
{
    return Fonts::monospaced(9);
}

} // namespace

MeetingMeter::MeetingMeter(const QString& label) : m_label(label), m_barWidth(stubWidth)
{
    // The role comes first: naming the meter may already make its accessible interface.
    setAccessibleRole(this, QAccessible::Indicator);
    setAccessibleName(label);
    // A label 30 wide gives 30 + 6 + 60 + 5 = 101.
    setFixedSize(textWidth(label, labelFont()) + labelGap + trackWidth + glowRoom, lineHeight(labelFont()));
}

void MeetingMeter::setLevel(float level)
{
    // A level of 0.5 gives 30; 0.01 would give 0.6 and is raised to the stub's 2.
    const double width = std::max<double>(level * trackWidth, stubWidth);
    if (std::exchange(m_barWidth, width) != width)
        update();
}

void MeetingMeter::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintText(painter, rect(), Qt::AlignLeft, m_label, labelFont(), whiteAt(0.7));

    // With a width of 101 the bar starts at 36, just after the label and its gap. The last 5 stay
    // free for the glow.
    const QRectF bar(width() - glowRoom - trackWidth, (height() - barHeight) / 2, m_barWidth, barHeight);
    // Half the shorter side: 1 for the stub, 2 from a width of 4 on.
    const double radius = std::min(m_barWidth, barHeight) / 2;
    paintShadow(painter, bar, radius, {GlassPalette::waveMiddle.color(0.7), 3});
    paintFill(painter, bar, radius, GlassPalette::waveMiddle.color());
}

} // namespace tolvane
