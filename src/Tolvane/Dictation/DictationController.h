#pragma once

#include "Tolvane/Dictation/CommandWriter.h"
#include "Tolvane/Dictation/DictationDisplay.h"
#include "Tolvane/Dictation/DictationWriter.h"
#include "Tolvane/Dictation/HotkeyMonitor.h"
#include "Tolvane/Dictation/TakeRecorder.h"
#include "TolvaneCore/Audio/AudioCapture.h"
#include "TolvaneCore/Dictation/HotkeyStateMachine.h"

#include <QObject>

namespace tolvane {

/// Drives a take from the shortcut to the inserted text. It decides when one begins and ends: `TakeRecorder` records
/// it, a writer delivers it, and `DictationDisplay` shows how that goes. It lives on the main thread.
class DictationController : public QObject {
public:
    /// Nothing happens before `start`.
    DictationController(AppState& state, OverlayController& overlay, const DesktopAccess& desktop,
                        std::unique_ptr<CaptureSource> microphone = std::make_unique<AudioCapture>());

    void start();
    /// Call it for each `AppState::settingsChanged`. A running take keeps the services it began with, or, begun
    /// while the keyring was being read, gets those built from what it answered; it is finished if dictation has
    /// been paused.
    void rebuild();

    /// Types an earlier text again, once the application behind our menu or window has the focus back.
    void reinsert(const QString& text, DiagnosticsScreen screen);

    [[nodiscard]] HotkeyMonitor& hotkeys() { return m_hotkeys; }

private:
    struct Engine {
        DictationPipeline pipeline;
        CommandProcessor commandProcessor;
    };

    void handle(const HotkeyMonitor::Event& event);
    void handleDuringCommand(const HotkeyMonitor::Event& event);
    void perform(HotkeyStateMachine::Action action);
    void tick();

    void beginRecording(TakeKind kind);
    void finishRecording();
    /// Hands a finished take to its writer once the keyring has been read, or says why it can't.
    void complete(Take take);
    /// Finishes a take that the shortcut still believes to be running.
    void cutShort();
    void cancelRecording();

    AppState& m_state;
    const std::shared_ptr<Typist> m_typist;
    DictationDisplay m_display;
    TakeRecorder m_recorder;
    DictationWriter m_dictations;
    CommandWriter m_commands;
    HotkeyMonitor m_hotkeys;
    HotkeyStateMachine m_dictationMachine;
    Timer m_tick;
    /// There from `start` on, and so before any key is heard.
    std::optional<Engine> m_engine;
    Seconds m_commandPressedAt = 0s;
};

} // namespace tolvane
