/*
 * Lets one thread at a time work through the jobs on disk. A caller that finds a run under way
 * only leaves flags behind, and the running thread reads them after each pass to decide on
 * another. The mutex guards these flags and the listing of jobs, but is not held while a pass
 * transcribes.
 */
#include "TolvaneCore/Meetings/FinalTranscriptionQueue.h"

#include "TolvaneCore/Meetings/AbandonedMeetings.h"
#include "TolvaneCore/Meetings/FinalTranscriptionPass.h"

#include <algorithm>

namespace tolvane {

FinalTranscriptionQueue::FinalTranscriptionQueue(QString root, FinalTranscriptServices services, Clock& clock)
    : m_folders(std::move(root)), m_services(std::move(services)), m_clock(clock)
{}

void FinalTranscriptionQueue::enqueue(const FinalJob& job)
{
    // Under the lock that listing takes: a pass must not finish the job before its note is marked as waiting.
    const std::scoped_lock lock(m_mutex);
    // The job is written first: if that throws, the note is not left waiting for a job that does
    // not exist.
    m_folders.write(job);
    m_services.finalizer.wait(job.noteID);
    m_rerunRequested = m_running;
}

std::vector<FinalJob> FinalTranscriptionQueue::pending() const
{
    const std::scoped_lock lock(m_mutex);
    return m_folders.pending();
}

bool FinalTranscriptionQueue::hasDueRetry() const
{
    const QDateTime now = m_clock.now();
    return std::ranges::any_of(pending(),
                               [&](const FinalJob& job) { return job.isWaiting() && job.isDue(now, false); });
}

std::vector<QUuid> FinalTranscriptionQueue::runPending(bool timed, const std::stop_token& stop)
{
    if (!beginRun(timed))
        return {};
    try {
        return runPasses(stop);
    } catch (...) {
        // With the flag left set, `beginRun` would turn away every later run.
        const std::scoped_lock lock(m_mutex);
        m_running = false;
        throw;
    }
}

std::vector<QUuid> FinalTranscriptionQueue::retry(const QUuid& noteID, const std::stop_token& stop)
{
    m_folders.updateJob(noteID, &FinalJob::restart);
    {
        // The mark must be set before the run is requested, so that a run already under way finds
        // it in its extra pass.
        const std::scoped_lock lock(m_mutex);
        m_retried.insert(noteID);
    }
    return runPending(false, stop);
}

std::vector<QUuid> FinalTranscriptionQueue::recoverMeetings(const std::set<QUuid>& keeping,
                                                            const std::optional<MarkdownCopies>& markdown)
{
    return MeetingRecovery(m_folders, *m_services.store, markdown).recoverAll(keeping);
}

std::set<QString> FinalTranscriptionQueue::unrecoveredFiles() const
{
    std::set<QString> names;
    for (const QUuid& id : m_folders.noteIDs()) {
        if (const auto marker = m_folders.unqueuedMarker(id); marker && marker->markdownFile)
            names.insert(*marker->markdownFile);
    }
    return names;
}

std::vector<QUuid> FinalTranscriptionQueue::discardAbandoned(const std::set<QUuid>& keeping)
{
    return AbandonedMeetings::discard(m_folders, m_services, keeping, m_clock.now());
}

bool FinalTranscriptionQueue::beginRun(bool timed)
{
    const std::scoped_lock lock(m_mutex);
    m_rerunRequested = m_running;
    // A timed request never weakens an untimed run: if that is under way, the flag stays true. An
    // untimed request that meets a timed run sets it for the jobs still to come.
    m_wakeAll = !timed || (m_running && m_wakeAll);
    return !std::exchange(m_running, true);
}

std::vector<QUuid> FinalTranscriptionQueue::runPasses(const std::stop_token& stop)
{
    FinalTranscriptionPass pass(m_folders, m_services, m_clock, [this](const FinalJob& job) { return takeIfDue(job); });
    for (;;) {
        // The jobs are listed anew for each pass, which brings in those enqueued during the last
        // one.
        const bool completed = pass.run(pending(), stop);
        if (!continueRun(completed && !stop.stop_requested()))
            return pass.changed();
    }
}

bool FinalTranscriptionQueue::continueRun(bool mayContinue)
{
    const std::scoped_lock lock(m_mutex);
    // Both flags change under one lock, so a request is either seen here or finds no run and
    // starts its own.
    m_running = std::exchange(m_rerunRequested, false) && mayContinue;
    return m_running;
}

bool FinalTranscriptionQueue::takeIfDue(const FinalJob& job)
{
    const std::scoped_lock lock(m_mutex);
    // The erase comes first, so a retry mark counts once and is used up even if the job was due
    // anyway.
    return m_retried.erase(job.noteID) > 0 || job.isDue(m_clock.now(), m_wakeAll);
}

} // namespace tolvane
