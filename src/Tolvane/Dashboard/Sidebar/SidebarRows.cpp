/*
 * Makes the rows act as one keyboard control over the model's section. Clicks and arrow keys only
 * ask the model to show a section; its change signal then leads to showSelection(), which checks
 * the matching row and clears the others. The focus ring is one flag here, passed to the selected
 * row alone.
 */
#include "Tolvane/Dashboard/Sidebar/SidebarRows.h"

#include "Tolvane/Dashboard/Sidebar/SidebarRow.h"
#include "Tolvane/Design/Geometry/SidebarLayout.h"
#include "Tolvane/Design/Kit.h"

namespace tolvane {

// There must be at least one section, since showSelection() reads the row at index() without a
// check. m_rows and m_sections run in parallel, so one position serves both.
SidebarRows::SidebarRows(DashboardModel& model, std::vector<DashboardSection> sections)
    : m_model(model), m_sections(std::move(sections))
{
    setAccessibleRole(this, QAccessible::Grouping);
    setAccessibleName(localized("Sidebar"));
    setFocusPolicy(Qt::StrongFocus);
    setLayout(vstack({}, SidebarLayout::rowGap));
    for (const DashboardSection section : m_sections) {
        const auto choose = [this, section] {
            // A choice by pointer takes away the ring that the keyboard brought.
            setShowsRing(false);
            m_model.show(section);
        };
        m_rows.push_back(new SidebarRow(section, choose, model.state.clock));
        layout()->addWidget(m_rows.back());
    }
    connect(&model, &DashboardModel::sectionChanged, this, &SidebarRows::showSelection);
    showSelection();
}

int SidebarRows::index() const
{
    const auto selected = std::ranges::find(m_sections, m_model.section());
    // A section that is not listed counts as the first row, so Down then leads to the second.
    return selected == m_sections.end() ? 0 : static_cast<int>(selected - m_sections.begin());
}

void SidebarRows::showCounts(const Count& count)
{
    for (std::size_t row = 0; row < m_rows.size(); ++row)
        m_rows[row]->setCount(count(m_sections[row]));
}

void SidebarRows::setOpenness(double openness)
{
    for (SidebarRow* row : m_rows)
        row->setOpenness(openness);
}

void SidebarRows::focusInEvent(QFocusEvent* event)
{
    // Qt also hands the focus on "by Tab" when the widget that had it goes away.
    const bool tabbed = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    setShowsRing(tabbed && showsFocus(this));
}

void SidebarRows::focusOutEvent(QFocusEvent*)
{
    setShowsRing(false);
}

void SidebarRows::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // Left and Right are taken too: they bring up the ring but move nothing, and do not travel on
    // to the parent.
    if (key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_Left && key != Qt::Key_Right) {
        QWidget::keyPressEvent(event);
        return;
    }
    setShowsRing(true);
    const int last = static_cast<int>(m_sections.size()) - 1;
    // The clamp stops at the ends without wrapping: with six rows, Down on row 5 asks for 6 and
    // gets 5.
    if (key == Qt::Key_Up || key == Qt::Key_Down)
        m_model.show(m_sections[std::clamp(index() + (key == Qt::Key_Up ? -1 : 1), 0, last)]);
}

void SidebarRows::setShowsRing(bool shows)
{
    m_showsRing = shows;
    showSelection();
}

void SidebarRows::showSelection()
{
    // The rows are in no exclusive group, so each must be set, including those to uncheck.
    const SidebarRow* selected = m_rows[index()];
    for (SidebarRow* row : m_rows) {
        row->setChecked(row == selected);
        row->setShowsRing(row == selected && m_showsRing);
    }
}

} // namespace tolvane
