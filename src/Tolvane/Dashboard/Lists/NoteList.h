#pragma once

#include "Tolvane/Dashboard/Lists/PageLayout.h"
#include "Tolvane/Dashboard/Model/DashboardModel.h"

namespace tolvane {

/// A card of meetings and recordings. Pressing one opens it.
class NoteList : public RowCard {
    Q_OBJECT

public:
    explicit NoteList(DashboardModel& model) : m_model(model) {}

    void setNotes(const SharedNotes& notes);

private:
    [[nodiscard]] QWidget* makeRow(const SavedNote& note) const;

    DashboardModel& m_model;
};

/// The colour of a summary template, as a small dot.
[[nodiscard]] QWidget* templateDot(const std::optional<QString>& templateID);

} // namespace tolvane
