/*
 * Stacks the sidebar's layers and places them by hand from one number, the openness: 0 in the
 * rail, 1 when open. A press on the brand flips the collapsed flag and sends the openness towards
 * its new end; as it changes, layOut() sets the width and every layer's geometry from it. The
 * model's section changes reach the highlight through the rows' index.
 */
#include "Tolvane/Dashboard/Sidebar/GlassSidebar.h"

#include "Tolvane/Dashboard/Sidebar/SelectedShape.h"
#include "Tolvane/Dashboard/Sidebar/SidebarRow.h"
#include "Tolvane/Design/Geometry/SidebarLayout.h"
#include "Tolvane/Design/Kit.h"

#include <cmath>

namespace tolvane {
namespace {

constexpr int brandHeight = 40;

} // namespace

// The order of the members matters. The highlight needs m_rows for its first index, and
// makeBrand() fills m_toggle and m_brandDetails, which must stay declared before m_brand:
// otherwise their null initializers would run later and wipe them.
GlassSidebar::GlassSidebar(DashboardModel& model, SidebarRows::Count count, bool collapsed, QWidget* footer,
                           std::vector<DashboardSection> sections)
    : m_count(std::move(count)), m_collapsed(collapsed), m_rows(new SidebarRows(model, std::move(sections))),
      m_highlight(new SelectedShape(m_rows->index(), this, model.state.clock)), m_drag(new WindowDrag),
      m_brand(makeBrand()), m_footer(footer), m_openness(
                                                  this, collapsed ? 0 : 1, [this] { layOut(); }, model.state.clock)
{
    // The highlight is already a child, so these layers stack above it. Among them a later one
    // lies on top, which keeps the drag area beneath the brand.
    for (QWidget* layer : std::initializer_list<QWidget*>{m_drag, m_brand, m_rows, m_footer})
        layer->setParent(this);
    connect(&model, &DashboardModel::sectionChanged, this, [this] { m_highlight->setIndex(m_rows->index()); });
    // Calls the count function at once, so whatever it captures must be ready before the sidebar
    // is built.
    refreshCounts();
    showCollapsed();
    layOut();
}

void GlassSidebar::paintEvent(QPaintEvent* event)
{
    // The window rounds the corners.
    const auto stops = GlassPalette::gradientStops(GlassPalette::sidebarStops(height()));
    // The gradient spans the whole sidebar even when only part of it is repainted, so that the
    // part matches what surrounds it.
    QPainter(this).fillRect(event->rect(), verticalGradient(rect(), stops));
}

void GlassSidebar::resizeEvent(QResizeEvent*)
{
    layOut();
}

QWidget* GlassSidebar::makeBrand()
{
    m_toggle = new SymbolButton(Symbol::mic, {},
                                {.diameter = brandHeight, .symbolSize = 16, .weight = QFont::DemiBold, .fill = 0.22},
                                [this] { toggle(); });
    // A second target for the pointer; the keyboard and assistive technology have the first.
    auto* chevron =
        new SymbolButton(Symbol::chevronLeft, {},
                         {.diameter = 24, .symbolSize = 10, .weight = QFont::Bold, .fill = 0.2}, [this] { toggle(); });
    chevron->setFocusPolicy(Qt::NoFocus);
    setAccessibleRole(chevron, QAccessible::Whitespace);
    auto* names =
        vstack({Stretch{}, (new Label("Tolvane", Fonts::system(14, QFont::Bold)))->setLineLimit(1),
                (new Label(localized("Your space"), Fonts::system(10.5), whiteAt(0.85)))->setLineLimit(1), Stretch{}},
               1);
    m_brandDetails = boxed(hstack({Space{10}, names, Stretch{}, chevron}, 0));
    // With its width ignored, the text never holds the sidebar open while it narrows.
    m_brandDetails->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return boxed(hstack({Aligned{m_toggle, Qt::AlignLeft}, Stretched{m_brandDetails}}, 0));
}

void GlassSidebar::toggle()
{
    // The flag, the brand's text and the signal change at once; only the width takes time.
    // Listeners therefore hear of the new state while the sidebar is still moving.
    m_collapsed = !m_collapsed;
    showCollapsed();
    m_openness.animateTo(m_collapsed ? 0 : 1, Curve::spring(0.45s, 0.75));
    Q_EMIT collapsedChanged(m_collapsed);
}

void GlassSidebar::showCollapsed()
{
    m_toggle->setSymbol(Symbol::mic, localized(m_collapsed ? "Expand sidebar" : "Collapse sidebar"));
    m_brandDetails->setHidden(m_collapsed);
}

void GlassSidebar::layOut()
{
    using namespace SidebarLayout;
    constexpr int footerMargin = 12;
    const double openness = m_openness.value();
    // Has to come first, because the geometry below reads width().
    setFixedWidth(qRound(std::lerp(railWidth, openWidth, openness)));
    const int inset = qRound(SidebarRow::inset(openness));
    const int rowWidth = width() - 2 * inset;
    // The place where one more row would start: with six rows, numbered 0 to 5, this is rowTop(6).
    // Taking one gap off it below gives the bottom of the last row.
    const int footerTop = qRound(rowTop(m_rows->layout()->count()));

    m_drag->setGeometry(0, 0, width(), brandTop);
    m_highlight->setGeometry(rect());
    m_highlight->setOpenness(openness);
    m_brand->setGeometry(inset, brandTop, rowWidth, brandHeight);
    m_rows->setGeometry(inset, firstRowTop, rowWidth, qRound(footerTop - rowGap - firstRowTop));
    m_rows->setOpenness(openness);
    m_footer->setGeometry(inset, footerTop, rowWidth, height() - footerTop - footerMargin);
}

} // namespace tolvane
