#pragma once

#include "Tolvane/Dashboard/Sidebar/SidebarRows.h"
#include "Tolvane/Design/Paint/AnimatedValue.h"

namespace tolvane {

class SelectedShape;
class SymbolButton;

/// The dashboard's left column: the brand, a row for each section, and a footer. It collapses to a rail of symbols.
class GlassSidebar : public QWidget {
    Q_OBJECT

public:
    /// `footer` gets all the room below the rows.
    GlassSidebar(DashboardModel& model, SidebarRows::Count count, bool collapsed, QWidget* footer,
                 std::vector<DashboardSection> sections);

    [[nodiscard]] bool isCollapsed() const { return m_collapsed; }
    /// Asks for the badges' numbers again.
    void refreshCounts() { m_rows->showCounts(m_count); }

Q_SIGNALS:
    void collapsedChanged(bool collapsed);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    [[nodiscard]] QWidget* makeBrand();
    void toggle();
    void showCollapsed();
    void layOut();

    const SidebarRows::Count m_count;
    bool m_collapsed;
    SidebarRows* m_rows;
    SelectedShape* m_highlight;
    QWidget* m_drag;
    SymbolButton* m_toggle = nullptr;
    QWidget* m_brandDetails = nullptr;
    QWidget* m_brand;
    QWidget* m_footer;
    AnimatedValue m_openness;
};

} // namespace tolvane
