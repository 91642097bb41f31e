/*
 * Paints one section's row: its symbol, title and count, on glass while unselected. The setters
 * and the hover animation only store state and ask for a repaint; draw() puts it together. A click
 * runs the action but does not check the row, because nextCheckState() does nothing: the group
 * around it decides which row is checked.
 */
#include "Tolvane/Dashboard/Sidebar/SidebarRow.h"

#include "Tolvane/Design/Geometry/SidebarLayout.h"
#include "Tolvane/Design/Kit.h"

#include <cmath>

namespace tolvane {
namespace {

// Half the height makes the ends round, and also gives the symbol its vertical centre.
constexpr double radius = SidebarLayout::rowHeight / 2;
constexpr double sidePadding = 11;
constexpr double symbolWidth = 18;

struct Look {
    const char* title;
    Symbol symbol;
};

// A section without an entry makes at() throw, so a new section needs one here. The titles are
// localized by the constructor.
Look lookOf(DashboardSection section)
{
    static const std::map<DashboardSection, Look> looks{
        {DashboardSection::home, {"Home", Symbol::house}},
        {DashboardSection::meetings, {"Meetings", Symbol::person2}},
        {DashboardSection::dictations, {"Dictations", Symbol::mic}},
        {DashboardSection::dictionary, {"Dictionary", Symbol::book}},
        {DashboardSection::templates, {"Templates", Symbol::squareGrid2x2}},
        {DashboardSection::settings, {"Settings", Symbol::gearshape}},
    };
    return looks.at(section);
}

} // namespace

SidebarRow::SidebarRow(DashboardSection section, Action action, Clock& clock)
    : Control(localized(lookOf(section).title), std::move(action)), m_symbol(lookOf(section).symbol),
      m_hover(
          this, 0, [this] { redraw(); }, clock)
{
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
    setToolTip(text());
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setFixedHeight(SidebarLayout::rowHeight);
    connect(this, &QAbstractButton::toggled, this, [this] { redraw(); });
}

double SidebarRow::inset(double openness)
{
    constexpr double openInset = 12;
    return std::lerp(SidebarLayout::railPadding, openInset, openness);
}

void SidebarRow::setCount(std::optional<int> count)
{
    // No count leaves an empty text, while a count of zero shows "0".
    m_count = count ? QString::number(*count) : QString();
    setAccessibleValue(this, QAccessible::Button, m_count);
    update();
}

void SidebarRow::setOpenness(double openness)
{
    m_openness = openness;
    update();
}

void SidebarRow::setShowsRing(bool shows)
{
    m_showsRing = shows;
    update();
}

bool SidebarRow::event(QEvent* event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave)
        m_hover.animateTo(event->type() == QEvent::Enter ? 1 : 0, Curve::spring(0.25s, 0.6));
    return Control::event(event);
}

void SidebarRow::draw(QPainter& painter)
{
    constexpr double nudge = 2;
    // The selected row paints no glass, so that the highlight behind it shows. It does not shift
    // on hover either, which would take its symbol off centre in that shape.
    if (!isChecked()) {
        // The shift also moves everything painted after it: at a hover of 0.5, by one pixel.
        if (!DisplayOptions::current().reduceMotion)
            painter.translate(nudge * m_hover.value(), 0);
        drawGlass(painter);
    }
    paintSymbol(painter, m_symbol, {sidePadding + symbolWidth / 2, radius}, 14, Qt::white);
    if (m_showsRing)
        paintBorder(painter, rect(), radius, GlassPalette::focusRing.color(), 2);
    // Set after the symbol and the ring, which stay opaque while the title and count fade. The
    // clamp keeps an openness outside 0 to 1 from reaching the painter.
    painter.setOpacity(std::clamp(m_openness, 0.0, 1.0));
    drawTitleAndCount(painter);
}

bool SidebarRow::hitButton(const QPoint& point) const
{
    // The corners outside the capsule do not take clicks.
    return capsule(rect()).contains(point);
}

void SidebarRow::drawGlass(QPainter& painter) const
{
    if (DisplayOptions::current().reduceTransparency) {
        paintFill(painter, rect(), radius, GlassPalette::solidSurface.color());
        return;
    }
    const double hover = m_hover.value();
    // Hover brightens the upper stops and leaves the last alone: halfway, the top is 0.11 and the
    // middle 0.06.
    paintFill(painter, rect(), radius,
              verticalGradient(rect(), {{0, whiteAt(std::lerp(0.10, 0.12, hover))},
                                        {0.48, whiteAt(std::lerp(0.04, 0.08, hover))},
                                        {1, whiteAt(0.09)}}));
    GlassRim::paint(painter, rect(), radius);
}

void SidebarRow::drawTitleAndCount(QPainter& painter) const
{
    constexpr double spacing = 10;
    const QFont countFont = Fonts::system(10.5, QFont::Medium);
    // In a row 200 wide this runs from 39 to 189, so 150. A count 20 wide then leaves the title
    // 150 - 20 - 10 = 120.
    const QRectF area = QRectF(rect()).adjusted(sidePadding + symbolWidth + spacing, 0, -sidePadding, 0);
    const double titleWidth = area.width() - textWidth(m_count, countFont) - spacing;
    // Towards the rail no room is left, and the count goes along with the title.
    if (titleWidth <= 0)
        return;
    paintText(painter, {area.topLeft(), QSizeF(titleWidth, area.height())}, Qt::AlignLeft, text(),
              Fonts::system(13, QFont::Medium), Qt::white);
    paintText(painter, area, Qt::AlignRight, m_count, countFont, whiteAt(isChecked() ? 0.8 : 0.85));
}

} // namespace tolvane
