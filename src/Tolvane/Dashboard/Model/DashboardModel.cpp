/*
 * Holds what the dashboard's pages share: section, selection, query, the loaded notes, search
 * results and the progress of background work. Setters store first and then signal, so pages read
 * the new state back from here. Changes to notes go through the library, and when they are done
 * the notes version is raised, which brings on a reload and then notesChanged. Slow work runs in
 * the background on copies, and its outcome is taken up in a second callback that may touch the
 * members.
 */
#include "Tolvane/Dashboard/Model/DashboardModel.h"

#include "TolvaneCore/Diagnostics/Diagnostics.h"
#include "TolvaneCore/Dictation/TolvaneFactory.h"
#include "TolvaneCore/History/DashboardSearch.h"
#include "TolvaneCore/History/SearchQuery.h"
#include "TolvaneCore/Meetings/FinalTranscriptionQueue.h"
#include "TolvaneCore/Meetings/NoteRegeneration.h"
#include "TolvaneCore/Text/Whitespace.h"
#include "TolvanePlatform/Base/Background.h"
#include "TolvanePlatform/Base/Localized.h"
#include "TolvanePlatform/Base/Parallel.h"

#include <QThread>

namespace tolvane {
namespace {

/// Those of `all` in which the query occurs. The notes are most of the work, so they are searched side by side.
DashboardModel::Results matches(const QString& query, DashboardModel::Results all, const std::stop_token& stop)
{
    const SearchQuery wanted(query);
    SharedNotes& notes = all.meetings;
    // Each index touches just its own slot, so the threads need no lock. A note that does not
    // match is emptied rather than erased, because erasing would shift the slots under the other
    // threads. Resetting drops this list's pointer, not the note held elsewhere. A stop can leave
    // slots unsearched, which does no harm because search drops the results of an outdated run.
    forEachInParallel(notes.size(), QThread::idealThreadCount(), stop, [&](std::size_t index, const std::stop_token&) {
        if (!wanted.occursIn(*notes[index]))
            notes[index].reset();
    });
    std::erase(notes, nullptr);
    // The notes are already searched, so an empty list stands in for them.
    auto rest = DashboardSearch::run(query, {}, std::move(all.dictations), std::move(all.words));
    return {std::move(notes), std::move(rest.dictations), std::move(rest.words)};
}

/// A note that was deleted meanwhile is no failure.
bool isFailure(NoteUpdate::Kind outcome)
{
    return outcome == NoteUpdate::Kind::notSaved || outcome == NoteUpdate::Kind::unreadable;
}

void reportFailedSave()
{
    Diagnostics::shared().problem({DiagnosticsCodeName::noteSaveFailed}, DiagnosticsScreen::noteDetail);
}

} // namespace

DashboardModel::DashboardModel(AppState& state) : state(state), m_library(state.notes)
{
    connect(&state, &AppState::notesVersionChanged, this, &DashboardModel::reload);
    reload();
}

void DashboardModel::setSection(DashboardSection section)
{
    // The exchange gives back the old value, so the signal comes just when the section really
    // changes. By then the new one is in place.
    if (std::exchange(m_section, section) != section)
        Q_EMIT sectionChanged();
}

// Going to a section also ends a running search, since an empty query publishes empty results.
void DashboardModel::show(DashboardSection section)
{
    setSection(section);
    setQuery({});
}

void DashboardModel::setSelected(const std::optional<QUuid>& id)
{
    if (std::exchange(m_selected, id) != id)
        Q_EMIT selectedChanged();
}

void DashboardModel::showNote(const QUuid& id)
{
    // Selected first, so whoever reacts to the section change already finds the right note.
    setSelected(id);
    show(DashboardSection::meetings);
}

void DashboardModel::setImporting(bool importing)
{
    if (std::exchange(m_importing, importing) != importing)
        Q_EMIT importingChanged();
}

// Made at first use and then kept, so callers can hold on to the reference as the import sheet
// does.
EpisodeQueue& DashboardModel::episodes()
{
    // A saved import raises the notes counter, and that reloads the notes.
    if (!m_episodes)
        m_episodes = std::make_unique<EpisodeQueue>(state, nullptr);
    return *m_episodes;
}

// Null for an id that is not among the loaded notes, be it deleted or not loaded yet; callers have
// to check.
SharedNote DashboardModel::note(const QUuid& id) const
{
    const auto found = std::ranges::find(m_notes, id, &SavedNote::id);
    return found == m_notes.end() ? nullptr : *found;
}

std::vector<DashboardModel::OpenTask> DashboardModel::openTasks() const
{
    std::vector<OpenTask> open;
    for (const SharedNote& note : m_notes) {
        for (const MeetingTask& task : note->tasks.value_or(std::vector<MeetingTask>())) {
            if (!task.done)
                open.push_back({note, task});
        }
    }
    return open;
}

void DashboardModel::reload()
{
    m_library.list([this](SharedNotes notes) {
        // The whole list is replaced, so results found earlier may hold outdated notes and a
        // running query is searched again. The flag is set before the signal because the meetings
        // page asks for it in its handler.
        m_notes = std::move(notes);
        m_isLoaded = true;
        if (isSearching())
            search();
        Q_EMIT notesChanged();
    });
}

// Runs the action at once if the notes are there, otherwise after the first load. The connection
// is single-shot because notesChanged comes with later reloads too.
void DashboardModel::whenLoaded(std::function<void()> action)
{
    if (m_isLoaded)
        action();
    else
        connect(this, &DashboardModel::notesChanged, this, std::move(action), Qt::SingleShotConnection);
}

void DashboardModel::setQuery(const QString& query)
{
    m_query = query;
    search();
    Q_EMIT queryChanged();
}

bool DashboardModel::isSearching() const
{
    return !Text::isBlank(m_query);
}

void DashboardModel::search()
{
    // A stop alone is not enough, as a finished search may already have its result on the way. The
    // number catches that: if search 4 reports after search 5 has begun, 4 is no longer the latest
    // and its result is dropped.
    m_searching.request_stop();
    const int search = ++m_latestSearch;
    // A blank query is answered at once. The number has already gone up, so a late result cannot
    // fill the emptied list again.
    if (!isSearching()) {
        publish({});
        return;
    }
    // Gathered here, before the background work starts, so that the search reads its own copies
    // and not members that a reload may replace.
    Results all{m_notes, state.history->entries()};
    for (const DictionaryEntry& entry : state.dictionary().entries)
        all.words.append(entry.term);
    m_awaitsResults = true;
    m_searching = runInBackground(
        this,
        [query = m_query, all = std::move(all)](const std::stop_token& stop) { return matches(query, all, stop); },
        [this, search](Result<Results> found) {
            if (search == m_latestSearch && !found.error())
                publish(found.take());
        });
}

void DashboardModel::publish(Results results)
{
    m_results = std::move(results);
    // Cleared before the signal, so a handler sees the search as finished.
    m_awaitsResults = false;
    Q_EMIT resultsChanged();
}

void DashboardModel::setTitle(const QUuid& id, const QString& title)
{
    edit(localized("The title couldn't be saved."), [=](NoteStore& store) { return store.setTitle(id, title); });
}

void DashboardModel::renameSpeaker(const QUuid& id, const QString& label, const QString& name)
{
    edit(localized("The speaker's name couldn't be saved."),
         [=](NoteStore& store) { return store.renameSpeaker(id, label, name); });
}

void DashboardModel::setTaskDone(const QUuid& id, const QUuid& task, bool done)
{
    edit(localized("The task couldn't be saved."), [=](NoteStore& store) { return store.setTaskDone(id, task, done); });
}

void DashboardModel::remove(const QUuid& id)
{
    // Success is judged by whether the note is gone afterwards. Absent counts as missing, which is
    // no failure; still present counts as not saved.
    edit(localized("The meeting couldn't be deleted."), [id](NoteStore& store) {
        store.remove(id);
        return NoteUpdate{store.isAbsent(id) ? NoteUpdate::Kind::missing : NoteUpdate::Kind::notSaved};
    });
    m_regenerationFailures.erase(id);
    // The selection goes without waiting for the store. If the deletion fails, the reload brings
    // the note back in the list, but it is no longer open.
    if (m_selected == id)
        setSelected(std::nullopt);
}

// The common way for small changes: apply one in the store, report how it went, then have the
// notes read again.
void DashboardModel::edit(const QString& failure, NoteLibrary::Edit change)
{
    m_library.edit(std::move(change), [this, failure](NoteUpdate::Kind outcome) {
        if (isFailure(outcome))
            reportFailedSave();
        reportSave(!isFailure(outcome), failure);
        // Raised after a failure too, so the pages return to what is really stored instead of what
        // the user typed.
        state.bumpNotesVersion();
    });
}

void DashboardModel::regenerate(const SavedNote& note, const SummaryTemplate& summaryTemplate, SummaryLength length)
{
    // The insertion fails for a note that is already being worked on, so a second request is
    // ignored. The id stays in the set until endRegeneration, which means through the saving as
    // well.
    if (!m_regenerating.insert(note.id).second)
        return;
    m_regenerationFailures.erase(note.id);
    Q_EMIT progressChanged();
    runInBackground(
        this,
        [note, summaryTemplate, length, settings = state.settings(), keys = state.keychain,
         usage = state.usage](const std::stop_token& stop) {
            return NoteRegeneration::regenerate(note, summaryTemplate, length,
                                                *TolvaneFactory::languageModel(settings, *keys), settings.cleanupModel,
                                                usage.get(), stop);
        },
        [this, id = note.id](Result<SavedNote> regenerated) {
            if (!regenerated.error()) {
                // The run is not over yet: the id is released once the new notes are saved, and
                // until then the bar shows work in progress.
                saveRegenerated(regenerated.take());
                return;
            }
            // Some errors have no diagnostics code and go unrecorded, but the user is told the
            // reason either way.
            if (const auto code = DiagnosticsCode::summaryFailure(regenerated.error()))
                Diagnostics::shared().problem(*code, DiagnosticsScreen::noteDetail);
            regenerationFailed(id, describe(regenerated.error()));
            endRegeneration(id);
        });
}

void DashboardModel::saveRegenerated(const SavedNote& note)
{
    m_library.edit([note](NoteStore& store) { return store.applyRegenerated(note); },
                   [this, id = note.id](NoteUpdate::Kind outcome) {
                       if (isFailure(outcome)) {
                           reportFailedSave();
                           regenerationFailed(id, localized("The new notes couldn't be saved."));
                       }
                       // Reached after success and failure alike; without it the note could not be
                       // regenerated again.
                       endRegeneration(id);
                       state.bumpNotesVersion();
                   });
}

void DashboardModel::regenerationFailed(const QUuid& id, const QString& reason)
{
    // The note may have been deleted during the run. remove has then already dropped its failure,
    // and storing one now would leave an entry for a note that is gone.
    if (!note(id))
        return;
    m_regenerationFailures[id] = localized("The notes stayed as they were: ") + reason;
    Q_EMIT progressChanged();
}

void DashboardModel::endRegeneration(const QUuid& id)
{
    m_regenerating.erase(id);
    Q_EMIT progressChanged();
}

void DashboardModel::retryFinalTranscript(const QUuid& id)
{
    // As with regenerating, one retry at a time for each note.
    if (!m_retrying.insert(id).second)
        return;
    Q_EMIT progressChanged();
    runInBackground(
        this, [queue = state.finalTranscripts(), id](const std::stop_token& stop) { queue->retry(id, stop); },
        [this, id](const Result<void>&) {
            // The outcome is not looked at here. The id is released in any case, and the reload
            // shows what the retry has made of the note.
            m_retrying.erase(id);
            Q_EMIT progressChanged();
            state.bumpNotesVersion();
        });
}

} // namespace tolvane
