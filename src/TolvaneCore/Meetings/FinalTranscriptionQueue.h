#pragma once

#include "TolvaneCore/Meetings/FinalTranscriptServices.h"
#include "TolvaneCore/Meetings/MeetingFolders.h"
#include "TolvaneCore/Meetings/MeetingRecovery.h"
#include "TolvanePlatform/Base/Clock.h"

#include <mutex>
#include <set>
#include <stop_token>

namespace tolvane {

/// Makes the final transcripts of recorded meetings, however many attempts and restarts that takes. All it must
/// remember is on disk, so it can be dropped, or the program killed, at any moment.
///
/// Any thread may use it. Only `runPending` and `retry` take long, and everything else answers while they run.
class FinalTranscriptionQueue {
public:
    FinalTranscriptionQueue(QString root, FinalTranscriptServices services, Clock& clock = Clock::system());

    /// Where the meeting of this note keeps its audio.
    [[nodiscard]] QString folder(const QUuid& noteID) const { return m_folders.folder(noteID); }
    /// Nothing when the folder is in use or does not exist yet.
    [[nodiscard]] std::optional<MeetingLock> lockMeeting(const QUuid& noteID) const { return m_folders.lock(noteID); }
    /// Writes what recovery needs to know of a running meeting. Throws when it cannot.
    void mark(const MeetingMarker& marker) { m_folders.mark(marker); }
    /// Whether the meeting's folder holds a marker that recovery would turn into a job.
    [[nodiscard]] bool isMarked(const QUuid& noteID) const { return m_folders.unqueuedMarker(noteID).has_value(); }
    /// Removes the meeting's folder, audio and all.
    void discard(const QUuid& noteID) { m_folders.remove(noteID); }

    /// Stores the job, or throws, and marks its note as waiting. It starts no run, but one under way takes the job.
    void enqueue(const FinalJob& job);
    /// Oldest first.
    [[nodiscard]] std::vector<FinalJob> pending() const;
    /// Whether a job's wait has run out, which calls for a timed run.
    [[nodiscard]] bool hasDueRetry() const;

    /// Works through the jobs that are due, and returns the notes it changed. An untimed run is one that an event
    /// called for: it does not wait for postponed jobs. When a run is under way already, this returns nothing at once
    /// and that run goes through the jobs once more. A stop ends the run without an error and loses no finished work.
    std::vector<QUuid> runPending(bool timed, const std::stop_token& stop);
    /// Forgets the job's failures, then makes an untimed run.
    std::vector<QUuid> retry(const QUuid& noteID, const std::stop_token& stop);

    /// Turns meetings that were cut off into notes and jobs; returns those that got a job. Call it before any run.
    std::vector<QUuid> recoverMeetings(const std::set<QUuid>& keeping, const std::optional<MarkdownCopies>& markdown);
    /// The Markdown files of meetings that still have no job, which must not be imported as notes of their own.
    [[nodiscard]] std::set<QString> unrecoveredFiles() const;
    /// Removes the folders that never got a job and were last touched over 7 days ago; returns their notes.
    std::vector<QUuid> discardAbandoned(const std::set<QUuid>& keeping);

private:
    [[nodiscard]] bool beginRun(bool timed);
    [[nodiscard]] std::vector<QUuid> runPasses(const std::stop_token& stop);
    /// Whether another pass follows; if not, the run is over.
    [[nodiscard]] bool continueRun(bool mayContinue);
    [[nodiscard]] bool takeIfDue(const FinalJob& job);

    MeetingFolders m_folders;
    const FinalTranscriptServices m_services;
    Clock& m_clock;

    mutable std::mutex m_mutex;
    bool m_running = false;
    bool m_rerunRequested = false;
    bool m_wakeAll = false;
    /// Notes whose job is due whatever its waits say, because the user asked.
    std::set<QUuid> m_retried;
};

} // namespace tolvane
