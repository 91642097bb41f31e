/*
 * Carries the highlight from row to row on a spring. setIndex() starts the frames, advance() steps
 * the spring towards the row's top and bottom, and settle() stops the frames and puts the shape
 * exactly in place. Both move it through moveTo(), which limits the repaint.
 */
#include "Tolvane/Dashboard/Sidebar/SelectedShape.h"

#include "Tolvane/Dashboard/Sidebar/SidebarRow.h"
#include "Tolvane/Design/Geometry/SidebarLayout.h"
#include "Tolvane/Design/Kit.h"

#include <cmath>

namespace tolvane {
namespace {

SidebarSpring restingAt(int index)
{
    const double top = SidebarLayout::rowTop(index);
    return {top, top + SidebarLayout::rowHeight};
}

} // namespace

SelectedShape::SelectedShape(int index, QWidget* sidebar, Clock& clock)
    : QWidget(sidebar), m_index(index), m_spring(restingAt(index)), m_frames(
                                                                        this, [this] { advance(); }, clock)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SelectedShape::setIndex(int index)
{
    // Stores the new index and compares the old one, so choosing the same row again does not
    // disturb a journey under way.
    if (std::exchange(m_index, index) == index)
        return;
    if (!isVisible() || DisplayOptions::current().reduceMotion) {
        settle();
        return;
    }
    constexpr Seconds longestTravel = 1.2s;
    m_lastFrame = m_frames.now();
    // A new choice in mid-travel renews the time limit, while m_spring goes on from where it is.
    m_restsAt = m_lastFrame + longestTravel;
    m_frames.setRunning(true);
}

void SelectedShape::setOpenness(double openness)
{
    m_openness = openness;
    update();
}

void SelectedShape::paintEvent(QPaintEvent*)
{
    // When open, the tab runs one pixel past the right edge. In the rail this equals the left
    // inset, which centres the shape.
    const double trailingInset = std::lerp(SidebarLayout::railPadding, -1.0, m_openness);
    const double left = SidebarRow::inset(m_openness);
    const QRectF tab(left, m_spring.top(), width() - left - trailingInset, m_spring.height());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(JoinedTab{flare()}.path(tab), GlassPalette::page.color());
}

double SelectedShape::flare() const
{
    // 18 when open, 9 halfway and 0 in the rail, where nothing flares.
    return 18 * m_openness;
}

QRect SelectedShape::band() const
{
    const double top = m_spring.top() - flare();
    return QRectF(0, top, width(), m_spring.bottom() + flare() - top).toAlignedRect().adjusted(0, -1, 0, 1);
}

void SelectedShape::moveTo(const SidebarSpring& spring)
{
    // Taken before the spring changes, or the old place would stay painted.
    const QRect before = band();
    m_spring = spring;
    update(before.united(band()));
}

void SelectedShape::advance()
{
    const Seconds now = m_frames.now();
    if (now >= m_restsAt) {
        settle();
        return;
    }
    const SidebarSpring target = restingAt(m_index);
    SidebarSpring next = m_spring;
    // The step is the time since the last frame: from 2.000 s to 2.016 s it is 0.016 s.
    next.advance(target.top(), target.bottom(), now - std::exchange(m_lastFrame, now));
    moveTo(next);
}

void SelectedShape::settle()
{
    m_frames.setRunning(false);
    moveTo(restingAt(m_index));
}

} // namespace tolvane
