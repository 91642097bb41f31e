#pragma once

#include "Tolvane/Dashboard/Model/DashboardModel.h"

#include <QWidget>

namespace tolvane {

class SidebarRow;

/// The sidebar's rows, which take the keyboard as one: the up and down arrows move the selection.
class SidebarRows : public QWidget {
    Q_OBJECT

public:
    /// A section's badge, if it has one.
    using Count = std::function<std::optional<int>(DashboardSection)>;

    SidebarRows(DashboardModel& model, std::vector<DashboardSection> sections);

    /// The selected row; the first when the model's section has none.
    [[nodiscard]] int index() const;
    [[nodiscard]] bool showsRing() const { return m_showsRing; }
    void showCounts(const Count& count);
    void setOpenness(double openness);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setShowsRing(bool shows);
    void showSelection();

    DashboardModel& m_model;
    const std::vector<DashboardSection> m_sections;
    std::vector<SidebarRow*> m_rows;
    bool m_showsRing = false;
};

} // namespace tolvane
