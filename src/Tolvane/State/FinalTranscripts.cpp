/*
 * Runs the queue that makes the final transcripts of meetings, and keeps its slow work off the
 * main thread. Construction builds the queue, recovers interrupted meetings, and then starts the
 * clean-up and the repeating retry check. Background jobs hold the queue by shared pointer, and
 * their answers come back to this object, which bumps the notes version when notes changed.
 * Settings and dictionary reach the queue through the shared `m_inputs`, copied afresh at each
 * `settingsChanged`.
 */
#include "Tolvane/State/FinalTranscripts.h"

#include "Tolvane/State/AppState.h"
#include "TolvaneAEC/WebRTCEchoCanceller.h"
#include "TolvaneCore/Meetings/FinalTranscriptQueueFactory.h"
#include "TolvaneCore/Meetings/MeetingFile.h"
#include "TolvaneCore/Notes/LegacyMeetingImport.h"
#include "TolvaneCore/Storage/Log.h"
#include "TolvaneCore/Storage/TolvanePaths.h"
#include "TolvanePlatform/Base/Background.h"

namespace tolvane {
namespace {

constexpr Seconds retryCheckInterval = 60s;

// Turns a failed background result into an empty optional after logging it. Comparing that with
// `true` gives false, so callers treat a failure like "nothing changed".
template <class T>
std::optional<T> valueOrLog(Result<T> result)
{
    if (!result.error())
        return result.take();
    Log::app.error("Final transcripts were interrupted: %1", describe(result.error()));
    return std::nullopt;
}

} // namespace

// `makeQueue` already uses `m_state` and `m_inputs`, so both must stay declared before `m_queue`.
FinalTranscripts::FinalTranscripts(AppState& state)
    : m_state(state), m_queue(makeQueue()), m_networkWatcher([this] { run(false); }), m_retryCheck(state.clock)
{
    connect(&state, &AppState::settingsChanged, this, &FinalTranscripts::copyInputs);
    recover();
    runInBackground(
        this, [queue = m_queue](const std::stop_token&) { return queue->discardAbandoned({}); },
        [this](Result<std::vector<QUuid>> discarded) {
            if (!valueOrLog(std::move(discarded)).value_or(std::vector<QUuid>()).empty())
                m_state.bumpNotesVersion();
        });
    m_retryCheck.startRepeating(retryCheckInterval, [this] { runIfRetryIsDue(); });
}

void FinalTranscripts::run(bool timed)
{
    // Any earlier, every job would wait for want of a key, and its note would say so. The run that follows the
    // keyring's answer takes them all.
    if (m_state.readingKeys() || m_state.keyringUnanswered())
        return;
    runInBackground(
        this, [queue = m_queue, timed](const std::stop_token& stop) { return !queue->runPending(timed, stop).empty(); },
        [this](Result<bool> changedNotes) {
            if (valueOrLog(std::move(changedNotes)) == true)
                m_state.bumpNotesVersion();
        });
}

std::shared_ptr<FinalTranscriptionQueue> FinalTranscripts::makeQueue()
{
    copyInputs();
    return FinalTranscriptQueueFactory::make(
        {
            .root = TolvanePaths::file("PendingAudio"),
            .store = m_state.notes,
            .inputs = m_inputs,
            .keys = m_state.keychain,
            .usage = m_state.usage,
            .summaryTemplate = [templates = m_state.templates](
                                   const std::optional<QString>& id) { return templates->templateFor(id); },
            .echoCanceller = std::make_shared<WebRTCEchoCanceller>(),
            .onChange = onMainThread(this, [this](const QUuid&) { m_state.bumpNotesVersion(); }),
        },
        m_state.clock);
}

void FinalTranscripts::copyInputs()
{
    m_inputs->setSettings(m_state.settings());
    m_inputs->setDictionary(m_state.dictionary());
}

void FinalTranscripts::recover()
{
    const QString folder = MeetingFile::folder();
    const QString seen = LegacyMeetingImport::seenFileURL();
    // Recovery comes first, because the import is given the files that it left unrecovered.
    m_queue->recoverMeetings({}, MarkdownCopies{folder, seen});
    LegacyMeetingImport::run(folder, *m_state.notes, seen, m_queue->unrecoveredFiles(), m_state.clock);
}

void FinalTranscripts::runIfRetryIsDue()
{
    // The check reads every job from the disk, and waits while another thread holds the queue.
    if (std::exchange(m_checkingRetry, true))
        return;
    runInBackground(
        this, [queue = m_queue](const std::stop_token&) { return queue->hasDueRetry(); },
        [this](Result<bool> isDue) {
            // Cleared after a failed check as well; otherwise every later tick would return at
            // once and no retry would be noticed.
            m_checkingRetry = false;
            if (valueOrLog(std::move(isDue)) == true)
                run(true);
        });
}

} // namespace tolvane
