#pragma once

#include "Tolvane/Dashboard/Lists/DictationList.h"
#include "Tolvane/Dashboard/Model/DashboardModel.h"

namespace tolvane {

/// The history of dictations, with its switch and the way to delete it.
class DictationsScreen : public QWidget {
    Q_OBJECT

public:
    DictationsScreen(DashboardModel& model, Reinsert onReinsert);

private:
    void showHistory();
    void confirmClear();

    DashboardModel& m_model;
    HardwareSwitch* m_keepHistory;
    Button* m_deleteAll;
    DictationList* m_list;
    Label* m_empty;
};

} // namespace tolvane
