/*
 * Runs meetings one after the other: it starts the capture, hands the sound to a `LiveMeeting`,
 * and keeps the status that the window shows. `stop` passes the meeting to a background job, whose
 * outcome comes back through `endFinish`, so a new meeting may begin while an older one is still
 * being saved. Callbacks carry the generation they were made in, and `forgetFinished` raises it,
 * which keeps late news of an old meeting out of the status. The state belongs to the main thread,
 * and callbacks from elsewhere are brought there by `onMainThread`.
 */
#include "Tolvane/Meeting/MeetingRecorder.h"

#include "Tolvane/State/AppState.h"
#include "TolvaneCore/Dictation/TolvaneFactory.h"
#include "TolvaneCore/Meetings/MeetingFile.h"
#include "TolvaneCore/Storage/Log.h"
#include "TolvanePlatform/Base/Background.h"
#include "TolvanePlatform/Base/Localized.h"
#include "TolvanePlatform/Desktop/SoundSettings.h"

namespace tolvane {
namespace {

constexpr Seconds systemAudioPatience = 20s;
constexpr Seconds themLevelInterval = 0.1s;

QString saveFailureText(bool savedAtNextStart)
{
    if (savedAtNextStart)
        return localized(
            "The notes couldn't be saved. Tolvane tries again the next time it starts; copy them to be safe.");
    return localized("The notes couldn't be saved. Copy them now: they're kept only in this window.");
}

} // namespace

// The level handlers are set once and stay, unlike the chunk handlers, which belong to one meeting
// and are set at each start.
MeetingRecorder::MeetingRecorder(AppState& state, MeetingEquipment equipment)
    : m_state(state), m_equipment(std::move(equipment)), m_status{.notes = {.startedAt = state.clock.now()}},
      m_language(state.settings().languageCodes), m_systemAudioWatchdog(state.clock)
{
    m_equipment.systemSound->onLevel = onMainThread(this, [this](float level) { systemLevel(level); });
    m_equipment.microphone->onLevel = onMainThread(this, [this](float level) {
        m_meLevel = level;
        Q_EMIT levelsChanged();
    });
    connect(&state, &AppState::notesVersionChanged, this, &MeetingRecorder::refreshFinished);
    connect(&state, &AppState::settingsChanged, this, &MeetingRecorder::changed);
}

// The sources are shared and may outlive the recorder, so they are stopped and their chunk
// handlers removed.
MeetingRecorder::~MeetingRecorder()
{
    stopCapture();
}

QString MeetingRecorder::title(const QDateTime& startedAt)
{
    return MeetingFile::title(startedAt);
}

QStringList MeetingRecorder::languageOptions() const
{
    return RecordingLanguage::options(m_state.settings().languageCodes, language());
}

void MeetingRecorder::setLanguage(const QString& code)
{
    // Picking the same language again would only make the running meeting write its marker once
    // more.
    if (code == language())
        return;
    m_language.pick(code);
    if (m_meeting)
        m_meeting->setLanguage(code);
    Q_EMIT changed();
}

void MeetingRecorder::start(DiagnosticsScreen screen)
{
    if (phase() == Phase::recording) {
        Diagnostics::shared().problem({DiagnosticsCode::Name::meetingBusy}, screen);
        return;
    }
    // Raises the generation before `makeMeeting` captures it, so the new callbacks count and the
    // old ones do not.
    forgetFinished();
    // It records at once all the same: what needs the keys waits for them in the final transcript.
    m_state.needKeys();
    m_startAction = ActionTimer::shared().start(DiagnosticsAction::meetingStart, screen);
    // Comes before `makeMeeting`, which reads `language()`.
    m_language.startMeeting(m_state.settings().languageCodes);

    const auto meeting = makeMeeting(screen);
    // The computer's sound is essential: without it the start fails. Trouble with the microphone
    // is only reported, and the meeting goes on with the other side alone.
    try {
        startSystemSound(meeting);
    } catch (const Error& error) {
        const auto outcome = DiagnosticsCode::outcome(std::current_exception());
        // Closed with the real error before `stopCapture`, which would close it as cancelled.
        ActionTimer::shared().finish(m_startAction, outcome.result, outcome.code);
        stopCapture();
        meeting->discard();
        enter(Phase::failed, error.description());
        return;
    }
    // With a microphone, the start counts as done when its first chunk arrives. Without one there
    // is nothing to wait for.
    if (!startMicrophone(meeting, screen))
        ActionTimer::shared().finish(m_startAction, DiagnosticsResult::ok);

    meeting->protect();
    m_meeting = meeting;
    m_systemAudioWatchdog.start(systemAudioPatience, [this] { setNoSystemAudio(true); });
    m_status.notes = {.startedAt = meeting->startedAt()};
    m_status.startedAt = meeting->startedAt();
    m_status.fileURL.reset();
    m_status.noSystemAudio = false;
    // Disk trouble that came up before `m_meeting` was set would be ignored by `showDiskTrouble`,
    // so the flags are copied here.
    m_status.unwritten = meeting->unwritten();
    enter(Phase::recording);
}

std::shared_ptr<LiveMeeting> MeetingRecorder::makeMeeting(DiagnosticsScreen screen)
{
    const TolvaneSettings& settings = m_state.settings();
    auto clients = m_equipment.clients(settings, *m_state.keychain);
    // The generation is captured by value. When the callback runs, `m_generation` may already
    // belong to a later meeting.
    const auto show = [this, generation = m_generation](const MeetingNotes& notes, const std::optional<QString>& file) {
        showUpdate(generation, notes, file);
    };
    const auto trouble = [this, generation = m_generation] { showDiskTrouble(generation); };
    MeetingSession::Setup session{
        .transcriber = std::move(clients.transcriber),
        .config = TolvaneFactory::transcriptionConfig(settings, m_state.dictionary()),
        .llm = std::move(clients.llm),
        .model = settings.cleanupModel,
        .usage = m_state.usage,
        .startedAt = m_state.clock.now(),
        .summaryTemplate = m_state.templates->defaultTemplate(),
    };
    LiveMeeting::Setup setup{
        .session = std::move(session),
        .language = language(),
        .store = m_state.notes,
        .queue = m_state.finalTranscripts(),
        .onUpdate = onMainThread(this, show),
        .onDiskTrouble = onMainThread(this, trouble),
    };
    return std::make_shared<LiveMeeting>(std::move(setup), screen, m_state.clock);
}

void MeetingRecorder::startSystemSound(const std::shared_ptr<LiveMeeting>& meeting)
{
    // The handler shares ownership of the meeting, so a chunk cannot outlive it. `stopCapture`
    // removes the handler and that share.
    m_equipment.systemSound->onChunk = [meeting](const QByteArray& pcm) { meeting->hear(pcm, MeetingSpeaker::them); };
    m_equipment.systemSound->start(std::nullopt);
}

bool MeetingRecorder::startMicrophone(const std::shared_ptr<LiveMeeting>& meeting, DiagnosticsScreen screen)
{
    CaptureSource& microphone = *m_equipment.microphone;
    if (microphone.access() != CaptureAccess::authorized) {
        Diagnostics::shared().problem({DiagnosticsCode::Name::meetingMicDenied}, screen);
        return false;
    }
    // This runs for each chunk with the same action, so finishing it more than once has to be
    // harmless.
    microphone.onChunk = [meeting, action = m_startAction](const QByteArray& pcm) {
        meeting->hear(pcm, MeetingSpeaker::me);
        ActionTimer::shared().finish(action, DiagnosticsResult::ok);
    };
    try {
        microphone.start(m_state.settings().microphoneUID);
        return true;
    } catch (const Error&) {
        if (const auto code = DiagnosticsCode::outcome(std::current_exception()).code)
            Diagnostics::shared().problem(*code, screen);
        return false;
    }
}

void MeetingRecorder::stopCapture()
{
    for (const auto& source : {m_equipment.systemSound, m_equipment.microphone}) {
        // The source stops before its handler goes. Clearing the handler lets go of the meeting it
        // holds.
        source->stop();
        source->onChunk = nullptr;
    }
    m_systemAudioWatchdog.stop();
    // Concerns a start that is still waiting for the microphone's first chunk. The exchange leaves
    // nothing for a second call to finish.
    ActionTimer::shared().finish(std::exchange(m_startAction, std::nullopt), DiagnosticsResult::cancelled);
}

void MeetingRecorder::showUpdate(int generation, const MeetingNotes& notes, const std::optional<QString>& file)
{
    // Updates are posted to the main thread, so one may arrive after Stop or after a newer start.
    if (generation != m_generation || phase() != Phase::recording)
        return;
    m_status.notes = notes;
    // An update without a file does not mean that the earlier file is gone, so that one stays.
    if (file)
        m_status.fileURL = file;
    Q_EMIT changed();
}

void MeetingRecorder::showDiskTrouble(int generation)
{
    if (generation != m_generation || !m_meeting)
        return;
    if (const auto unwritten = m_meeting->unwritten(); std::exchange(m_status.unwritten, unwritten) != unwritten)
        Q_EMIT changed();
}

void MeetingRecorder::systemLevel(float level)
{
    // Any sound at all ends the wait and takes the warning back. This comes before the limit
    // below, so that no chunk's level is left out of it.
    if (level > 0) {
        m_systemAudioWatchdog.stop();
        setNoSystemAudio(false);
    }
    const Seconds now = m_state.clock.uptime();
    // After a level shown at 5.00 s, one at 5.06 s is dropped and one at 5.12 s is shown.
    if (m_themLevelShownAt && now - *m_themLevelShownAt <= themLevelInterval)
        return;
    m_themLevelShownAt = now;
    m_themLevel = level;
    Q_EMIT levelsChanged();
}

void MeetingRecorder::setNoSystemAudio(bool missing)
{
    if (std::exchange(m_status.noSystemAudio, missing) != missing)
        Q_EMIT changed();
}

void MeetingRecorder::stop(DiagnosticsScreen screen)
{
    // `m_meeting` is emptied below, so a second Stop ends here. It is also empty when a preview
    // shows the recording phase.
    if (!m_meeting)
        return;
    const auto action = ActionTimer::shared().start(DiagnosticsAction::meetingStop, screen);
    // Capture has to stop before `end`, and `end` has to come before `finish` in the background.
    stopCapture();
    m_meeting->end();
    // Lets `refreshFinished` find the stored note once the job has saved it.
    m_finishedID = m_meeting->noteID();
    ++m_pendingFinishes;
    runInBackground(
        this,
        [meeting = std::exchange(m_meeting, nullptr), action](const std::stop_token& stop) {
            return meeting->finish(action, stop);
        },
        [this, generation = m_generation](Result<LiveMeeting::Outcome> result) {
            endFinish(generation, std::move(result));
        });
    enter(Phase::finishing);
}

void MeetingRecorder::endFinish(int generation, Result<LiveMeeting::Outcome> result)
{
    // What holds if `finish` threw: the last notes shown, marked as not saved.
    LiveMeeting::Outcome outcome{.notes = m_status.notes, .saveFailed = true};
    if (result.error())
        Log::app.error("Couldn't finish the meeting: %1", describe(result.error()));
    else
        outcome = result.take();

    // The count, the notes version and the final transcripts concern this meeting even if the user
    // has moved on. Only the status is reserved for the current generation.
    --m_pendingFinishes;
    if (outcome.saved)
        m_state.bumpNotesVersion();
    if (outcome.queued)
        m_state.runFinalTranscripts(false);
    if (generation == m_generation)
        showOutcome(std::move(outcome));
    // With two meetings still being saved, the first to end leaves the count at 1 and the second
    // runs the completions. The exchange empties the list first, so each of them runs once.
    if (m_pendingFinishes == 0) {
        for (const auto& completion : std::exchange(m_whenAllSaved, {}))
            completion();
    }
}

void MeetingRecorder::showOutcome(LiveMeeting::Outcome outcome)
{
    m_status.notes = std::move(outcome.notes);
    // Without a new file, the one from the last update remains.
    if (outcome.markdownFile)
        m_status.fileURL = outcome.markdownFile;
    m_language.finishMeeting(m_state.settings().languageCodes);
    enter(Phase::done, outcome.saveFailed ? std::optional(saveFailureText(outcome.savedAtNextStart)) : std::nullopt);
}

void MeetingRecorder::refreshFinished()
{
    if (!m_finishedID)
        return;
    auto stored = m_state.notes->note(*m_finishedID);
    // This runs at every change of the notes, most of which may concern others, so an unchanged
    // note must not cause a rebuild.
    if (stored == m_status.finished)
        return;
    m_status.finished = std::move(stored);
    Q_EMIT changed();
}

void MeetingRecorder::forgetFinished()
{
    // From here on, updates and the outcome of the former meeting are ignored by the status. Its
    // saving goes on regardless.
    ++m_generation;
    m_finishedID.reset();
    m_status.finished.reset();
}

void MeetingRecorder::reset()
{
    if (phase() == Phase::recording)
        return;
    forgetFinished();
    m_status.notes = {.startedAt = m_state.clock.now()};
    m_status.fileURL.reset();
    m_language.finishMeeting(m_state.settings().languageCodes);
    enter(Phase::idle);
}

void MeetingRecorder::startAfresh(DiagnosticsScreen screen)
{
    if (phase() == Phase::recording)
        return;
    // Clears the notes and the file first, so that a start that fails does not leave those of the
    // former meeting in the status.
    reset();
    start(screen);
}

void MeetingRecorder::toggle(DiagnosticsScreen screen)
{
    // While finishing or done it does nothing, so a toggle cannot sweep away notes that are on
    // show.
    if (phase() == Phase::recording)
        stop(screen);
    else if (phase() == Phase::idle || phase() == Phase::failed)
        startAfresh(screen);
}

void MeetingRecorder::finishForQuit(std::function<void()> completion)
{
    // Counts only meetings that were already stopped. One that is still recording has to go
    // through `stop` first, or it is not waited for.
    if (m_pendingFinishes == 0)
        completion();
    else
        m_whenAllSaved.push_back(std::move(completion));
}

void MeetingRecorder::openSystemAudioSettings()
{
    if (!SoundSettings::open())
        Q_EMIT settingsRequested();
}

void MeetingRecorder::showPreview(const QString& name)
{
    // Replaces the status without any meeting behind it, so `m_meeting` stays as it was.
    m_status = MeetingStatus::sample(name, m_state.clock.now());
    m_themLevel = 0.7F;
    m_meLevel = 0.3F;
    Q_EMIT levelsChanged();
    enter(m_status.phase, m_status.failure);
}

void MeetingRecorder::enter(Phase phase, std::optional<QString> failure)
{
    // Both fields are set before either signal, so listeners never see a new phase with an old
    // failure. Leaving `failure` out clears the last one.
    m_status.phase = phase;
    m_status.failure = std::move(failure);
    Q_EMIT phaseChanged();
    Q_EMIT changed();
}

} // namespace tolvane
