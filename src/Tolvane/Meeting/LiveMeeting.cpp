/*
 * Carries one meeting from its first sound to a stored note. Sound goes to the tracks on disk and
 * to the live session side by side, while a marker in the meeting's folder tells a later start how
 * to pick it up. `finish` closes both, saves the note, queues the final transcript and decides
 * whether the folder stays. The order is `protect`, then `end` once capture has stopped, then
 * `finish`; `discard` is for a meeting that could not begin. An empty `m_tracks` means that there
 * is no audio, and the marker then drops out too.
 */
#include "Tolvane/Meeting/LiveMeeting.h"

#include "TolvaneCore/Meetings/MeetingFile.h"
#include "TolvaneCore/Meetings/MeetingStopReport.h"
#include "TolvaneCore/Notes/LegacyMeetingImport.h"
#include "TolvaneCore/Storage/Log.h"
#include "TolvanePlatform/Base/Files.h"
#include "TolvanePlatform/Base/Localized.h"

namespace tolvane {
namespace {

// Serves two cases: no audio was kept at all, or there was audio but its job could be neither
// queued nor left for the next start.
void settleForQuickTranscript(SavedNote& note)
{
    note.stage = TranscriptStage::live;
    note.stageMessage = localized("Audio couldn't be kept on this computer, so only the quick transcript was made.");
}

/// The audio waits in its folder, whose marker the next start turns into a job.
void awaitNextStart(SavedNote& note)
{
    note.stage = TranscriptStage::waiting;
    note.stageMessage = localized("The final transcript comes later: Tolvane tries again the next time it starts.");
}

void send(const MeetingStopReport& report, DiagnosticsActionToken action)
{
    ActionTimer::shared().finish(action, report.result, report.code);
    for (const DiagnosticsCode& problem : report.problems)
        Diagnostics::shared().problem(problem, DiagnosticsScreen::meeting);
}

} // namespace

// The start time and the template's ID are copied out of `setup.session` before it moves into
// `m_session`. That holds because `m_session` is declared after them.
LiveMeeting::LiveMeeting(Setup setup, DiagnosticsScreen screen, Clock& clock)
    : m_clock(clock), m_store(std::move(setup.store)), m_queue(std::move(setup.queue)),
      m_onDiskTrouble(std::move(setup.onDiskTrouble)), m_startedAt(setup.session.startedAt),
      m_templateID(setup.session.summaryTemplate.id), m_language(std::move(setup.language)),
      m_session(std::move(setup.session), clock)
{
    m_session.setLanguage(m_language);
    // Updates come one at a time and `finish` waits for them, so an autosave never overwrites a later text.
    m_session.setOnUpdate([this, onUpdate = std::move(setup.onUpdate)](const MeetingNotes& notes) {
        // The session's threads read this flag while another thread may set it in `end`, hence the
        // atomic. An update without segments writes no file and passes none.
        if (!m_ended)
            onUpdate(notes, notes.segments.empty() ? std::nullopt : MeetingFile::write(notes));
    });
    openTracks(screen);
}

void LiveMeeting::openTracks(DiagnosticsScreen screen)
{
    try {
        m_tracks.emplace(m_queue->folder(m_noteID), m_clock, [this] { audioFailed(); });
    } catch (const PlatformError& error) {
        Log::app.error("Couldn't keep the meeting audio: %1", error.description());
        Diagnostics::shared().problem({DiagnosticsCode::Name::meetingAudioNotKept}, screen);
        m_queue->discard(m_noteID);
        audioFailed();
    }
}

void LiveMeeting::audioFailed()
{
    // Set before the callback, which may lead to a read through `unwritten`. Nothing clears it
    // again: audio that was missed stays missed.
    m_audioUnwritten = true;
    if (m_onDiskTrouble)
        m_onDiskTrouble();
}

void LiveMeeting::protect()
{
    // The lock is held until the end of `finish`.
    if (m_tracks)
        m_lock = m_queue->lockMeeting(m_noteID);
    writeMarker();
}

void LiveMeeting::discard()
{
    m_tracks.reset();
    m_queue->discard(m_noteID);
}

void LiveMeeting::hear(const QByteArray& pcm, MeetingSpeaker speaker)
{
    if (m_tracks)
        m_tracks->append(pcm, speaker);
    m_session.feed(pcm, speaker);
}

void LiveMeeting::setLanguage(const QString& code)
{
    m_language = code;
    m_session.setLanguage(code);
    writeMarker();
}

void LiveMeeting::writeMarker(bool noteSaved)
{
    if (!m_tracks)
        return;
    try {
        // `noteSaved` is either true or left out, so false is not recorded.
        m_queue->mark({
            .noteID = m_noteID,
            .title = MeetingFile::title(m_startedAt),
            .language = m_language,
            .templateID = m_templateID,
            .startedAt = m_startedAt,
            .tracks = {FinalJob::Track::me(), FinalJob::Track::them()},
            .markdownFile = Files::name(MeetingFile::fileURL(m_startedAt)),
            .noteSaved = noteSaved ? std::optional(true) : std::nullopt,
        });
        m_markerUnwritten = false;
    } catch (const Error& error) {
        Log::app.error("Couldn't write the meeting marker: %1", error.description());
        m_markerUnwritten = true;
    }
    // Called after a success too, since that may have ended the trouble that is being shown.
    if (m_onDiskTrouble)
        m_onDiskTrouble();
}

/// Whether the folder holds what the next start needs to pick the meeting up. A disk that was full may have room again.
/// Once the note is stored, the marker says so, lest a note that the user deletes meanwhile come back from the audio.
bool LiveMeeting::leftForRecovery(bool noteSaved)
{
    if (!m_tracks)
        return false;
    if (m_markerUnwritten || noteSaved)
        writeMarker(noteSaved);
    // Asks the queue, because the write above may have failed without throwing.
    return m_queue->isMarked(m_noteID);
}

void LiveMeeting::end()
{
    // The time is taken here because `finish` may run later on another thread, and it closes the
    // tracks as of this moment.
    m_endedAt = m_clock.now();
    m_ended = true;
}

LiveMeeting::Outcome LiveMeeting::finish(DiagnosticsActionToken action, const std::stop_token& stop)
{
    if (m_tracks)
        m_tracks->close(m_endedAt);
    Outcome outcome{.notes = m_session.finish(m_language, stop)};

    const bool hasLines = !outcome.notes.segments.empty();
    const auto kept = m_tracks ? m_tracks->kept(m_startedAt, !hasLines) : std::vector<FinalJob::Track>();
    const bool hasAudio = !kept.empty();
    const bool hasContent = hasLines || hasAudio;

    if (hasLines)
        outcome.markdownFile = MeetingFile::write(outcome.notes);
    outcome.saved = hasContent && save(outcome.notes, hasAudio);
    // A meeting with neither lines nor audio is no failure: `saved` and `saveFailed` both stay
    // false, and its folder is discarded below.
    outcome.saveFailed = hasContent && !outcome.saved;
    const bool wantsJob = outcome.saved && hasAudio;
    outcome.queued = wantsJob && enqueue(kept);

    // What could not be stored now is left for the next start, but only where that start will really find it.
    const bool unfinished = outcome.saveFailed || (wantsJob && !outcome.queued);
    const bool folderKept = unfinished && leftForRecovery(outcome.saved);
    // The folder stays only for a queued job or for recovery. A note saved with lines but no audio
    // wants no job and is not unfinished, so its folder goes.
    if (!outcome.queued && !folderKept)
        m_queue->discard(m_noteID);
    // The note was stored before the job was tried, so its stage has to be corrected afterwards.
    if (wantsJob && !outcome.queued)
        m_store->update(m_noteID, folderKept ? awaitNextStart : settleForQuickTranscript);
    // The Markdown copy is enough by itself; the marked folder counts only if there is audio in
    // it.
    outcome.savedAtNextStart = outcome.saveFailed && (outcome.markdownFile || (folderKept && hasAudio));

    send(MeetingStopReport::of({
             .saved = outcome.saved,
             .hasContent = hasContent,
             .queueFailed = outcome.saved && hasAudio && !outcome.queued,
             .liveFailure = m_session.lastFailureCode(),
             .summaryFailure = m_session.summaryFailureCode(),
             .trackFailed = m_tracks && m_tracks->anyFailed(),
         }),
         action);
    // Released only once the folder has been queued, left for recovery or discarded.
    m_lock.reset();
    return outcome;
}

bool LiveMeeting::save(const MeetingNotes& notes, bool hasAudio)
{
    auto note = SavedNote::fromNotes(m_noteID, SavedNote::Kind::meeting, MeetingFile::title(m_startedAt), notes);
    note.language = m_language;
    note.templateID = m_templateID;
    note.length = SummaryLength::short_;
    note.tasks = MeetingTask::tasksInSummary(note.summary);
    // No job will follow without audio, so the note must not look as if a final transcript were
    // coming.
    if (!hasAudio)
        settleForQuickTranscript(note);
    if (!m_store->save(note))
        return false;

    // An autosave may have left the file even though the last write failed, and it must not become a second note.
    if (const QString file = MeetingFile::fileURL(m_startedAt); !note.segments.empty() && !Files::isAbsent(file))
        LegacyMeetingImport::markSeen(Files::name(file), LegacyMeetingImport::seenFileURL());
    return true;
}

bool LiveMeeting::enqueue(std::vector<FinalJob::Track> tracks)
{
    // An error becomes false, so that `finish` can still fall back to recovery or to the quick
    // transcript.
    try {
        m_queue->enqueue(
            {.noteID = m_noteID, .language = m_language, .tracks = std::move(tracks), .createdAt = m_clock.now()});
        return true;
    } catch (const Error& error) {
        Log::app.error("Couldn't queue the final transcript: %1", error.description());
        return false;
    }
}

} // namespace tolvane
