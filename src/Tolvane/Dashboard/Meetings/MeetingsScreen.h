#pragma once

#include "Tolvane/Dashboard/Lists/NoteList.h"

#include <QPointer>

namespace tolvane {

class ImportEpisodeWindow;
class MeetingScreen;

/// The meetings page: the list of notes under the running imports, or the selected note in its place.
class MeetingsScreen : public QWidget {
    Q_OBJECT

public:
    explicit MeetingsScreen(DashboardModel& model);

private:
    [[nodiscard]] QWidget* makeOverview();
    void showNotes();
    void showSelection();
    void showImportSheet();

    DashboardModel& m_model;
    NoteList* m_list;
    EmptyState* m_empty;
    QWidget* m_overview;
    MeetingScreen* m_meeting = nullptr;
    QPointer<ImportEpisodeWindow> m_importSheet;
};

} // namespace tolvane
