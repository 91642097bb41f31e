#pragma once

#include "Tolvane/Dashboard/Lists/PageLayout.h"
#include "Tolvane/Dashboard/Model/DashboardModel.h"

namespace tolvane {

class RegenerateBar;
class SpeakerFields;
class StoredField;
class SummaryView;
class TranscriptView;

/// One note: its title and stage above, and its summary beside its transcript.
class MeetingScreen : public QWidget {
    Q_OBJECT

public:
    MeetingScreen(DashboardModel& model, const SharedNote& note);

    [[nodiscard]] QUuid noteID() const { return m_note->id; }
    /// Takes on a later state of the same note. What did not change in it stays as it is on the page.
    void showNote(const SharedNote& note);

private:
    [[nodiscard]] QLayout* makeActions();
    [[nodiscard]] QWidget* makeSummaryColumn();
    [[nodiscard]] QWidget* makeTranscriptColumn();
    void rename(const QString& typed);
    void confirmDelete();
    void showStage();

    DashboardModel& m_model;
    SharedNote m_note;
    StoredField* m_title;
    Label* m_caption;
    Spinner* m_working;
    Label* m_stageLine;
    Button* m_retry;
    QWidget* m_stage;
    RegenerateBar* m_regenerate;
    SummaryView* m_summary;
    SpeakerFields* m_speakers;
    TranscriptView* m_transcript;
};

} // namespace tolvane
