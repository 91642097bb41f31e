#pragma once

#include "Tolvane/Dashboard/Model/DashboardModel.h"

#include <QCheckBox>

namespace tolvane {

/// The tick of one task of a note. It stores the user's choice, and goes back when that fails.
class TickBox : public QCheckBox {
    Q_OBJECT

public:
    TickBox(DashboardModel& model, const QUuid& noteID, const MeetingTask& task);
};

} // namespace tolvane
