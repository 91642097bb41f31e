#pragma once

#include "Tolvane/Dashboard/Model/DashboardModel.h"
#include "Tolvane/Dashboard/Pages/EntryPane.h"

namespace tolvane {

/// Adds, edits, filters and removes the words of the personal dictionary. The newest is on top.
class DictionaryPane : public EntryPane {
    Q_OBJECT

public:
    explicit DictionaryPane(DashboardModel& model);

private:
    void add();
    void showEntries();

    DashboardModel& m_model;
    TextField* m_term;
    TextField* m_variants;
};

} // namespace tolvane
