/*
 * Turns hotkey events into takes and sends each finished take to its writer. Events for dictation
 * go through a state machine, whose actions `perform` carries out; a command is held and released
 * without one. `beginRecording` starts the recorder and the tick that enforces the time limit, and
 * `finishRecording` or `cancelRecording` stops both. A finished take waits until the keyring has
 * been read before `complete` passes it on. `rebuild` must have run before any take begins, as it
 * creates the engine they use.
 */
#include "Tolvane/Dictation/DictationController.h"

#include "Tolvane/State/AppState.h"
#include "TolvaneCore/Diagnostics/Diagnostics.h"
#include "TolvaneCore/Dictation/TolvaneFactory.h"
#include "TolvanePlatform/Base/Background.h"
#include "TolvanePlatform/Base/Localized.h"

namespace tolvane {
namespace {

using Action = HotkeyStateMachine::Action;
using Key = HotkeyMonitor::Event::Kind;

constexpr Seconds tapThreshold = 0.25s;
// A command key let go sooner cancels: 0.2 s discards the take, 0.3 s writes it.
constexpr Seconds shortestCommand = 0.3s;
constexpr Seconds tickInterval = 0.5s;

} // namespace

DictationController::DictationController(AppState& state, OverlayController& overlay, const DesktopAccess& desktop,
                                         std::unique_ptr<CaptureSource> microphone)
    : m_state(state), m_typist(std::make_shared<Typist>(desktop, state.clock)), m_display(state, overlay),
      m_recorder(state, m_display, m_typist, std::move(microphone)), m_dictations(state, m_display, m_typist),
      m_commands(state, m_display, m_typist), m_hotkeys(desktop.keyboard, state.clock),
      m_dictationMachine(tapThreshold, state.settings().doubleTapWindow), m_tick(state.clock)
{
    // The recorder can be blocked in the middle of a take. What was recorded until then is still
    // written.
    m_recorder.onBlocked = [this] { cutShort(); };
    m_hotkeys.onEvent = [this](const HotkeyMonitor::Event& event) { handle(event); };
}

void DictationController::start()
{
    rebuild();
    m_hotkeys.start();
}

void DictationController::rebuild()
{
    const TolvaneSettings& settings = m_state.settings();
    const APIKeyStore& keys = *m_state.keychain;
    m_hotkeys.setShortcuts({settings.dictationShortcut, settings.commandShortcut});
    m_dictationMachine.setDoubleTapWindow(settings.doubleTapWindow);
    // Replaces both services at once and destroys the old ones. Callbacks that run later must
    // therefore read `m_engine` again instead of keeping a reference into it.
    m_engine.emplace(
        Engine{TolvaneFactory::pipeline(settings, keys, m_state.dictionary(), m_state.snippets(), m_state.usage),
               TolvaneFactory::commandProcessor(settings, keys, m_state.dictionary())});

    // No key is heard while paused, not even the one that would end the take.
    if (settings.paused)
        cutShort();
}

void DictationController::reinsert(const QString& text, DiagnosticsScreen screen)
{
    constexpr Seconds focusDelay = 0.35s;

    // Holds its own typist and text, since it runs in the background after the caller has
    // returned.
    const auto type = [typist = m_typist, text](const std::stop_token&) { return typist->type(text).result; };
    const auto conclude = [this, screen](Result<InsertionResult> typed) {
        const InsertionResult result = typed.take();
        if (const auto code = result.diagnosticsCode())
            Diagnostics::shared().problem(*code, screen);
        if (const auto message = StatusMessage::ofInsertion(result))
            m_display.report(*message);
    };
    m_state.clock.callAfter(focusDelay, this, [this, type, conclude] { runInBackground(this, type, conclude); });
}

void DictationController::handle(const HotkeyMonitor::Event& event)
{
    const TolvaneSettings& settings = m_state.settings();
    if (settings.paused)
        return;

    // A running command takes every event, so the dictation shortcut can't start or end anything
    // until it is over. Otherwise the dictation shortcut is compared first and wins if both are
    // set to the same keys.
    const Take* take = m_recorder.take();
    if (take && take->kind == TakeKind::command) {
        handleDuringCommand(event);
    } else if (event.kind == Key::otherKey) {
        perform(m_dictationMachine.otherKeyPressed());
    } else if (event.shortcut == settings.dictationShortcut) {
        perform(event.kind == Key::down ? m_dictationMachine.keyDown(event.time)
                                        : m_dictationMachine.keyUp(event.time));
    } else if (event.shortcut == settings.commandShortcut && event.kind == Key::down && !take) {
        // Kept because the release is judged by how long the key was down, not by the state
        // machine.
        m_commandPressedAt = event.time;
        beginRecording(TakeKind::command);
    }
}

void DictationController::handleDuringCommand(const HotkeyMonitor::Event& event)
{
    // Another key during a command means that the user is typing a different shortcut, so the take
    // is dropped. Further presses of the command key and all events of the dictation shortcut fall
    // through unheeded.
    const bool isRelease = event.kind == Key::up && event.shortcut == m_state.settings().commandShortcut;
    if (isRelease && event.time - m_commandPressedAt >= shortestCommand)
        finishRecording();
    else if (isRelease || event.kind == Key::otherKey)
        cancelRecording();
}

void DictationController::perform(Action action)
{
    switch (action) {
    case Action::start: return beginRecording(TakeKind::pushToTalk);
    case Action::startHandsFree: return beginRecording(TakeKind::handsFree);
    case Action::finish: return finishRecording();
    case Action::cancel: return cancelRecording();
    case Action::none: return;
    }
}

void DictationController::tick()
{
    // A held key has no limit of its own, and its release may never be seen.
    constexpr Seconds heldKeyGrace = 5s;

    const Seconds limit = m_state.settings().handsFreeMaxSeconds;
    if (m_dictationMachine.tick(m_state.clock.uptime(), limit) == Action::finish) {
        // Cut down to whole minutes for the sentence: a limit of 300 s reads as 5, one of 90 s as
        // 1. A negative limit reads as 0.
        const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(std::max(limit, Seconds::zero()));
        m_display.remark(localized("%1-minute limit reached, writing it out").arg(minutes.count()));
        // The take can be relied on here, because finishing and cancelling both stop the timer.
        // With a limit of 300 s, a held key is cut off once more than 305 s have been recorded.
        finishRecording();
    } else if (m_recorder.take()->sound->recordedSeconds() > limit + heldKeyGrace) {
        cutShort();
    }
}

void DictationController::beginRecording(TakeKind kind)
{
    if (m_recorder.take())
        return;
    if (!m_recorder.begin(kind, m_engine->pipeline)) {
        // The machine has already counted this press as a start. Without the reset it would go on
        // believing in a take that never began.
        m_dictationMachine.reset();
        return;
    }
    m_tick.startRepeating(tickInterval, [this] { tick(); });
    // A take without a run is recording before the keys are known. Its sound is kept until a run
    // can begin.
    if (!m_recorder.take()->run) {
        // The pipeline has been rebuilt from the keys by then. Without them the take only waits to be told so.
        m_state.whenKeysRead(this, [this] {
            if (!m_state.keyringUnanswered())
                m_recorder.beginRun(m_engine->pipeline);
        });
    }
}

void DictationController::finishRecording()
{
    // Lets `cutShort` be called at any time, for instance on a rebuild while paused with nothing
    // recording.
    if (!m_recorder.take())
        return;
    m_tick.stop();
    // Without the keys there would be no services to write it with, and the user would lose what they said.
    m_state.whenKeysRead(this, [this, take = m_recorder.finish()] { complete(take); });
}

void DictationController::complete(Take take)
{
    // The take has already been counted as being written, so this way out must also finish its
    // action and report its completion.
    if (const auto& unanswered = m_state.keyringUnanswered()) {
        // No service could take it, and each would only say that its key is missing.
        ActionTimer::shared().finish(take.action, DiagnosticsResult::failed);
        m_display.takeCompleted(StatusMessage::keyringUnanswered(*unanswered));
        return;
    }
    // The recording ended before a run could begin. One is made now and given all the sound at
    // once.
    if (!take.run) {
        take.run = m_engine->pipeline.begin({}, m_state.clock);
        take.sound->handTo(take.run);
    }
    if (take.kind == TakeKind::command)
        m_commands.complete(std::move(take), m_engine->commandProcessor);
    else
        m_dictations.complete(std::move(take));
}

void DictationController::cutShort()
{
    // Reset first, so that the later release of a key still held isn't taken for the end of this
    // take.
    m_dictationMachine.reset();
    finishRecording();
}

void DictationController::cancelRecording()
{
    if (!m_recorder.take())
        return;
    // Stopped before the recorder lets go of the take, which `tick` reads without a check.
    m_tick.stop();
    m_recorder.cancel();
}

} // namespace tolvane
