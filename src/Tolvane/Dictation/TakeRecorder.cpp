#include "Tolvane/Dictation/TakeRecorder.h"

#include "Tolvane/Dictation/DictationDisplay.h"
#include "Tolvane/Dictation/Typist.h"
#include "Tolvane/State/AppState.h"
#include "TolvanePlatform/Base/Background.h"

#include <utility>

namespace tolvane {

TakeRecorder::TakeRecorder(AppState& state, DictationDisplay& display, std::shared_ptr<Typist> typist,
                           std::unique_ptr<CaptureSource> microphone)
    : m_state(state), m_display(display), m_typist(std::move(typist)), m_microphone(std::move(microphone))
{
    m_microphone->onInterruption = [this](const QString& sentence) { m_display.remark(sentence); };
}

TakeRecorder::~TakeRecorder()
{
    // A take that is still being recorded ends with the recorder. Left open, its start would be timed on and
    // reported as unanswered.
    if (m_take)
        ActionTimer::shared().finish(m_take->action, DiagnosticsResult::cancelled);
}

bool TakeRecorder::begin(TakeKind kind, const DictationPipeline& pipeline)
{
    ActionTimer& actions = ActionTimer::shared();
    const auto action = actions.start(DiagnosticsAction::dictationStart, DiagnosticsScreen::overlay);
    if (m_microphone->access() != CaptureAccess::authorized) {
        actions.finish(action, DiagnosticsResult::failed, DiagnosticsCode{DiagnosticsCodeName::audioPermissionDenied});
        m_display.report(StatusMessage::noMicrophone());
        return false;
    }

    m_news = std::make_unique<QObject>();
    m_take = Take{.kind = kind, .targetApp = m_typist->frontApp(), .action = action};
    if (kind == TakeKind::command)
        readSelection();
    m_state.needKeys();
    if (!m_state.readingKeys())
        beginRun(pipeline);

    if (const auto started = Result<void>::of([this] { startMicrophone(); }); started.error()) {
        const auto outcome = DiagnosticsCode::outcome(started.error());
        actions.finish(action, outcome.result, outcome.code);
        discard();
        m_display.report(StatusMessage::microphoneFailed(started.error()));
        return false;
    }
    m_display.takeBegan(kind == TakeKind::command, kind == TakeKind::handsFree);
    return true;
}

void TakeRecorder::beginRun(const DictationPipeline& pipeline)
{
    if (!m_take || m_take->run)
        return;
    m_take->run = pipeline.begin(runListeners(), m_state.clock);
    m_take->sound->handTo(m_take->run);
}

Take TakeRecorder::finish()
{
    const auto action = ActionTimer::shared().start(DiagnosticsAction::dictationFinish, DiagnosticsScreen::overlay,
                                                    m_take->sound->recordedSeconds());
    Take take = stop();
    take.action = action;
    m_display.takeFinished();
    return take;
}

void TakeRecorder::cancel()
{
    discard();
    m_display.takeCancelled();
}

void TakeRecorder::readSelection()
{
    std::packaged_task<std::optional<QString>(const std::stop_token&)> read(
        [typist = m_typist](const std::stop_token& stop) { return typist->selectedText(stop); });
    m_take->selection = read.get_future();
    m_selectionRead = runInBackground(this, std::move(read), [](const Result<void>&) {});
}

DictationPipeline::Listeners TakeRecorder::runListeners()
{
    return {
        .onPartial = onMainThread(m_news.get(), [this](const QString& text) { m_state.setPartialText(text); }),
        .onBlocked = onMainThread(m_news.get(), [this] { onBlocked(); }),
        .onLivePaused = onMainThread(m_news.get(), [this] { m_state.setLivePaused(true); }),
    };
}

void TakeRecorder::startMicrophone()
{
    // Straight from the microphone's thread into the run, so that a busy main thread delays no sound.
    m_microphone->onChunk = [sound = m_take->sound, action = m_take->action](const QByteArray& chunk) {
        sound->append(chunk);
        ActionTimer::shared().finish(action, DiagnosticsResult::ok);
    };
    m_microphone->onLevel = onMainThread(m_news.get(), [this](float level) { m_state.pushLevel(level); });
    m_microphone->start(m_state.settings().microphoneUID);
}

Take TakeRecorder::stop()
{
    m_microphone->stop();
    m_microphone->onChunk = nullptr;
    m_news.reset();
    // The start is still open only if no sound ever came.
    ActionTimer::shared().finish(m_take->action, DiagnosticsResult::cancelled);
    return *std::exchange(m_take, std::nullopt);
}

void TakeRecorder::discard()
{
    Take take = stop();
    if (take.kind == TakeKind::command)
        m_selectionRead.request_stop();
    if (!take.run)
        return;
    // Letting go of a run waits for its connection attempt to end.
    auto cancelRun = [run = std::move(take.run)](const std::stop_token&) mutable {
        std::exchange(run, nullptr)->cancel();
    };
    runInBackground(this, std::move(cancelRun), [](const Result<void>&) {});
}

} // namespace tolvane
