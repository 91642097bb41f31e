#pragma once

#include "Tolvane/Dashboard/Model/DashboardModel.h"
#include "Tolvane/Dashboard/Pages/EntryPane.h"

namespace tolvane {

/// Adds, edits, filters and removes snippets. The newest is on top.
class SnippetsPane : public EntryPane {
    Q_OBJECT

public:
    explicit SnippetsPane(DashboardModel& model);

private:
    void add();
    void showSnippets();

    DashboardModel& m_model;
    TextField* m_trigger;
    TextEditor* m_expansion;
};

} // namespace tolvane
