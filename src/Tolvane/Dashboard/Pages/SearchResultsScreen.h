#pragma once

#include "Tolvane/Dashboard/Lists/DictationList.h"
#include "Tolvane/Dashboard/Lists/NoteList.h"

namespace tolvane {

/// The meetings, dictations and words in which the query occurs.
class SearchResultsScreen : public QWidget {
    Q_OBJECT

public:
    SearchResultsScreen(DashboardModel& model, Reinsert onReinsert);

private:
    void showResults();

    DashboardModel& m_model;
    NoteList* m_meetings;
    DictationList* m_dictations;
    RowCard* m_words;
    EmptyState* m_empty;
};

} // namespace tolvane
