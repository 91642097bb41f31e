/*
 * Carries each job from its recording to a finished note and sorts the ways this can fail. A job
 * passes checks of its note, age, due time and transcriber, then it is transcribed, and the
 * outcome goes to `finish` or `fail`. Both answer whether the next job may start or the whole pass
 * ends. The job's folder is the memory between passes: while it stays, a later pass can take the
 * job up again.
 */
#include "TolvaneCore/Meetings/FinalTranscriptionPass.h"

#include "TolvaneCore/Meetings/JobTranscription.h"
#include "TolvaneCore/Services/AccountError.h"
#include "TolvanePlatform/Base/Localized.h"
#include "TolvanePlatform/Base/Result.h"
#include "TolvanePlatform/Net/NetworkError.h"

#include <algorithm>

namespace tolvane {
namespace {

bool isNetworkLoss(const std::exception_ptr& error)
{
    const auto episode = errorAs<EpisodeError>(error);
    return errorAs<NetworkError>(error) || (episode && episode->kind() == EpisodeError::Kind::connectionLost);
}

QString failureMessage(const std::exception_ptr& error)
{
    if (errorAs<AccountError>(error) == AccountError(AccountError::Kind::meetingHoursUsed))
        return AccountError::meetingKeptMessage();
    const QString message = FinalJob::isPermanent(error)
                                ? localized("The final transcript failed: %1 Fix this, then use Try again.")
                                : localized("The final transcript failed: %1 Tolvane tries again later.");
    return message.arg(describe(error));
}

/// A job outlives its success when the program ends during the summary. Nothing may take that success back.
bool isFinal(const SavedNote& note)
{
    return note.stage == TranscriptStage::final;
}

} // namespace

FinalTranscriptionPass::FinalTranscriptionPass(MeetingFolders& folders, const FinalTranscriptServices& services,
                                               Clock& clock, DueTest isDue)
    : m_folders(folders), m_services(services), m_clock(clock), m_isDue(std::move(isDue))
{}

bool FinalTranscriptionPass::run(const std::vector<FinalJob>& jobs, const std::stop_token& stop)
{
    for (const FinalJob& job : jobs) {
        if (stop.stop_requested() || process(job, stop) == Next::end)
            return false;
    }
    return true;
}

FinalTranscriptionPass::Next FinalTranscriptionPass::process(const FinalJob& job, const std::stop_token& stop)
{
    const auto note = noteOrDiscard(job);
    if (!note)
        return Next::job;
    // Age is checked before the due test, so a job that is still postponed or has no transcriber
    // also ends at its lifetime.
    if (secondsBetween(job.createdAt, m_clock.now()) > FinalJob::lifetime) {
        abandon(job, *note);
        return Next::job;
    }
    // Ask only once per job: the queue's test uses up a retry request as it answers.
    if (!m_isDue(job))
        return Next::job;
    const auto transcriber = m_services.transcriber();
    if (!transcriber) {
        askForTranscriber(*note);
        return Next::job;
    }

    // What the transcription throws becomes a value here, so that a stop, a lost network and a
    // real failure all go through `fail`.
    auto transcript = Result<FinalTranscript>::of(
        [&] { return JobTranscription(job, m_folders, m_services, *transcriber).run(stop); });
    return transcript.error() ? fail(job, transcript.error()) : finish(job, transcript.take(), stop);
}

std::optional<SavedNote> FinalTranscriptionPass::noteOrDiscard(const FinalJob& job)
{
    // Reading can give nothing for a note that still exists, so the audio goes only if the store
    // also says that the note is absent.
    auto note = m_services.store->note(job.noteID);
    if (!note && m_services.store->isAbsent(job.noteID))
        m_folders.remove(job.noteID);
    return note;
}

void FinalTranscriptionPass::abandon(const FinalJob& job, const SavedNote& note)
{
    if (!isFinal(note)) {
        const NoteUpdate update = m_services.finalizer.giveUp(job.noteID);
        if (update.kind == NoteUpdate::Kind::missing)
            m_folders.remove(job.noteID);
        // The folder stays when the note could not be saved, and the next pass tries again, as the
        // job has only grown older.
        if (!update.isSaved())
            return;
        noteChanged(job.noteID);
    }
    m_folders.remove(job.noteID);
    if (!job.isStopped())
        m_services.report(job.lastCode());
}

void FinalTranscriptionPass::askForTranscriber(const SavedNote& note)
{
    const QString message = localized("Sign in or add your AssemblyAI key to make the final transcript.");
    // Without this, each pass would save the same message and announce a change again. The job
    // itself is not postponed here.
    if (isFinal(note) || (note.stage == TranscriptStage::waiting && note.stageMessage == message))
        return;
    if (m_services.finalizer.wait(note.id, message).isSaved())
        noteChanged(note.id);
}

FinalTranscriptionPass::Next FinalTranscriptionPass::finish(const FinalJob& job, const FinalTranscript& transcript,
                                                            const std::stop_token& stop)
{
    // Transcribing can take long, so the note is read again: it may have been edited or deleted
    // meanwhile.
    const auto note = noteOrDiscard(job);
    if (!note)
        return Next::job;

    const auto result = m_services.finalizer.finalize(*note, transcript, stop);
    if (!result.saved) {
        m_services.report({DiagnosticsCode::Name::noteSaveFailed});
        // The track results stay in the folder, so the postponed attempt need not transcribe them
        // again.
        m_folders.updateJob(job.noteID, [this](FinalJob& stored) {
            stored.lastError = localized("The final transcript couldn't be saved.");
            stored.postpone(m_clock.now());
        });
        return Next::job;
    }

    if (result.summaryFailureCode)
        m_services.report(*result.summaryFailureCode);
    noteChanged(job.noteID);
    // The stop may have cost the summary, which a later pass writes from the kept results.
    if (stop.stop_requested())
        return Next::end;
    m_folders.remove(job.noteID);
    return Next::job;
}

FinalTranscriptionPass::Next FinalTranscriptionPass::fail(const FinalJob& job, const std::exception_ptr& error)
{
    // A stop is no failure: the job stays as it is, with no wait and no error added.
    if (isCancellation(error))
        return Next::end;
    if (isNetworkLoss(error)) {
        // The jobs after this one need the same network, so the pass ends. This job only gets a
        // wait, and its note shows no failure.
        m_folders.updateJob(job.noteID, [this](FinalJob& stored) { stored.postpone(m_clock.now()); });
        return Next::end;
    }

    const auto note = noteOrDiscard(job);
    if (!note)
        return Next::job;
    m_folders.updateJob(job.noteID, [&](FinalJob& stored) { stored.recordFailure(error, m_clock.now()); });
    m_services.report(DiagnosticsCode::of(error));
    if (!isFinal(*note)) {
        m_services.finalizer.fail(job.noteID, failureMessage(error));
        noteChanged(job.noteID);
    }
    return Next::job;
}

void FinalTranscriptionPass::noteChanged(const QUuid& id)
{
    // The list holds a note once, but `onChange` hears of each change.
    if (std::ranges::find(m_changed, id) == m_changed.end())
        m_changed.push_back(id);
    m_services.onChange(id);
}

} // namespace tolvane
