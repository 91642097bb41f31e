#pragma once

#include "Tolvane/Dashboard/Model/DashboardModel.h"

#include <QWidget>

namespace tolvane {

/// Switches between the editors of the user's words and of their snippets.
class DictionaryScreen : public QWidget {
    Q_OBJECT

public:
    explicit DictionaryScreen(DashboardModel& model);
};

} // namespace tolvane
