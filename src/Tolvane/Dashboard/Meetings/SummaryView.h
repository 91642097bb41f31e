#pragma once

#include "Tolvane/Dashboard/Lists/PageLayout.h"
#include "Tolvane/Dashboard/Model/DashboardModel.h"
#include "TolvaneCore/Notes/NoteBlocks.h"

namespace tolvane {

/// A note's summary, row by row. Its tasks can be ticked, and its clock times are links.
class SummaryView : public QWidget {
    Q_OBJECT

public:
    explicit SummaryView(DashboardModel& model);

    void showNote(const SharedNote& note);

Q_SIGNALS:
    void timeChosen(tolvane::Seconds time);

private:
    void makeRows();
    void addBlock(const NoteBlock& block);
    void addTask(const MeetingTask& task);
    [[nodiscard]] Label* linkedText(const QString& text, const QFont& font = Fonts::system());

    DashboardModel& m_model;
    QVBoxLayout* m_rows;
    SharedNote m_note;
};

} // namespace tolvane
