#pragma once

#include "Tolvane/Dashboard/Model/EpisodeQueue.h"
#include "Tolvane/Dashboard/Model/NoteLibrary.h"
#include "Tolvane/State/AppState.h"
#include "Tolvane/State/Sections.h"

#include <set>

namespace tolvane {

/// What the dashboard shows, and everything its pages do to notes. It lives on the main thread and leaves it for all
/// reading, writing and searching, so the outcome of an operation arrives later, with a signal.
class DashboardModel : public QObject {
    Q_OBJECT

public:
    struct Results {
        SharedNotes meetings;
        std::vector<HistoryEntry> dictations;
        QStringList words;

        [[nodiscard]] bool isEmpty() const { return meetings.empty() && dictations.empty() && words.isEmpty(); }
    };

    struct OpenTask {
        SharedNote note;
        MeetingTask task;
    };

    explicit DashboardModel(AppState& state);

    AppState& state;

    [[nodiscard]] DashboardSection section() const { return m_section; }
    void setSection(DashboardSection section);
    /// Goes to the section, leaving a search.
    void show(DashboardSection section);
    /// The note that the meetings page shows in place of its list.
    [[nodiscard]] const std::optional<QUuid>& selected() const { return m_selected; }
    void setSelected(const std::optional<QUuid>& id);
    void showNote(const QUuid& id);
    /// Whether the meetings page shows the import sheet.
    [[nodiscard]] bool importing() const { return m_importing; }
    void setImporting(bool importing);
    /// The imports of recordings, made when first asked for.
    [[nodiscard]] EpisodeQueue& episodes();

    /// The meetings and recordings, newest first.
    [[nodiscard]] const SharedNotes& notes() const { return m_notes; }
    /// Null unless it is listed.
    [[nodiscard]] SharedNote note(const QUuid& id) const;
    [[nodiscard]] std::vector<OpenTask> openTasks() const;
    void reload();
    /// Until the first reload has ended, there seem to be no notes.
    [[nodiscard]] bool isLoaded() const { return m_isLoaded; }
    /// Runs `action` now, or as soon as that is so.
    void whenLoaded(std::function<void()> action);

    [[nodiscard]] const QString& query() const { return m_query; }
    void setQuery(const QString& query);
    [[nodiscard]] bool isSearching() const;
    /// Those of the last search that ran to its end.
    [[nodiscard]] const Results& results() const { return m_results; }
    [[nodiscard]] bool awaitsResults() const { return m_awaitsResults; }

    // When one of these cannot be stored, `saveEnded` says so, and the notes that follow are as they were.
    void setTitle(const QUuid& id, const QString& title);
    void renameSpeaker(const QUuid& id, const QString& label, const QString& name);
    void setTaskDone(const QUuid& id, const QUuid& task, bool done);
    void remove(const QUuid& id);
    /// For whoever stores a change of the user's: unless it was `saved`, the window shows the `failure`.
    void reportSave(bool saved, const QString& failure) { Q_EMIT saveEnded(saved ? QString() : failure); }
    /// Waits until the edits made so far have reached the disk.
    void flush() { m_library.flush(); }

    /// Has the summary written again and stores it, whichever page is shown by then.
    void regenerate(const SavedNote& note, const SummaryTemplate& summaryTemplate, SummaryLength length);
    void saveRegenerated(const SavedNote& note);
    void regenerationFailed(const QUuid& id, const QString& reason);
    [[nodiscard]] const std::set<QUuid>& regenerating() const { return m_regenerating; }
    [[nodiscard]] const std::map<QUuid, QString>& regenerationFailures() const { return m_regenerationFailures; }

    /// Makes another attempt at a final transcript that was given up.
    void retryFinalTranscript(const QUuid& id);
    [[nodiscard]] const std::set<QUuid>& retrying() const { return m_retrying; }

Q_SIGNALS:
    void sectionChanged();
    void selectedChanged();
    void importingChanged();
    /// After every reload, also one that found nothing new.
    void notesChanged();
    void queryChanged();
    void resultsChanged();
    /// A regeneration or a retry began, ended or failed.
    void progressChanged();
    /// Emitted by whoever changes the templates.
    void templatesChanged();
    /// Empty after a change that was stored, which makes an earlier failure old news.
    void saveEnded(const QString& failure);

private:
    void search();
    void publish(Results results);
    void edit(const QString& failure, NoteLibrary::Edit change);
    void endRegeneration(const QUuid& id);

    DashboardSection m_section = DashboardSection::home;
    std::optional<QUuid> m_selected;
    bool m_importing = false;
    SharedNotes m_notes;
    bool m_isLoaded = false;
    QString m_query;
    Results m_results;
    bool m_awaitsResults = false;
    int m_latestSearch = 0;
    std::stop_source m_searching;
    std::set<QUuid> m_regenerating;
    std::map<QUuid, QString> m_regenerationFailures;
    std::set<QUuid> m_retrying;
    NoteLibrary m_library;
    std::unique_ptr<EpisodeQueue> m_episodes;
};

} // namespace tolvane
