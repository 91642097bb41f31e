#pragma once

#include "Tolvane/Dashboard/Lists/PageLayout.h"
#include "Tolvane/Dashboard/Model/DashboardModel.h"

namespace tolvane {

/// This month's dictation in figures, and the open tasks of all meetings.
class HomeScreen : public QWidget {
    Q_OBJECT

public:
    explicit HomeScreen(DashboardModel& model);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showFigures();
    void showTasks();
    [[nodiscard]] QWidget* taskRow(const DashboardModel::OpenTask& open) const;

    DashboardModel& m_model;
    Label* m_words;
    Label* m_dictations;
    Label* m_minutesSaved;
    RowCard* m_tasks;
    QWidget* m_noTasks;
};

} // namespace tolvane
