/*
 * Keeps the shown status, the overlay and the last message in step with takes that may overlap. A
 * flag tells whether one is recording, and a count how many are still being written; `reset`
 * derives the resting status from that count and the pause setting. Messages go through `report`,
 * which leaves the overlay alone during a recording, and `show` starts the timer that clears them
 * again. Each `takeFinished` needs exactly one `takeCompleted`, or the status stays at processing.
 */
#include "Tolvane/Dictation/DictationDisplay.h"

#include "Tolvane/Dictation/OverlayController.h"
#include "Tolvane/State/AppState.h"
#include "TolvaneCore/Storage/Log.h"
#include "TolvanePlatform/Desktop/Notifications.h"

namespace tolvane {

DictationDisplay::DictationDisplay(AppState& state, OverlayController& overlay)
    : m_state(state), m_overlay(overlay), m_messageEnd(state.clock)
{}

void DictationDisplay::takeBegan(bool isCommand, bool isHandsFree)
{
    m_isRecording = true;
    // The end of an earlier message would otherwise call `reset` and hide the overlay in the
    // middle of this take.
    m_messageEnd.stop();
    m_state.setLivePaused(false);
    m_state.setPartialText({});
    m_state.setCommandMode(isCommand);
    m_state.setHandsFree(isHandsFree);
    m_state.setRecordingStartedAt(m_state.clock.now());
    m_state.resetLevels();
    m_state.setStatus(TolvaneStatus::listening());
    m_overlay.show();
}

void DictationDisplay::takeCancelled()
{
    m_isRecording = false;
    reset();
}

void DictationDisplay::takeFinished()
{
    m_isRecording = false;
    ++m_takesBeingWritten;
    m_state.setStatus(TolvaneStatus::processing());
}

void DictationDisplay::takeCompleted(const std::optional<StatusMessage>& message)
{
    // Lowered first, because `reset` reads it. If one of two takes completes without a message,
    // the count goes from 2 to 1 and the status remains processing.
    --m_takesBeingWritten;
    if (message)
        report(*message);
    else if (!m_isRecording && !m_messageEnd.isActive())
        reset();
}

void DictationDisplay::report(const StatusMessage& message)
{
    const QString& sentence = message.status.message;
    if (message.status.kind == TolvaneStatus::Kind::error)
        Log::app.error("%1", sentence);
    // Set even while recording, when the message itself isn't shown.
    m_state.setLastMessage(sentence);
    if (!m_isRecording)
        show(message);
    if (message.notificationTitle)
        Notifications::show(*message.notificationTitle, sentence);
}

void DictationDisplay::showIfIdle(const StatusMessage& message)
{
    // Paused, processing or an earlier message all count as busy, and the message is then dropped,
    // not kept for later.
    if (m_state.status() == TolvaneStatus::idle())
        show(message);
}

void DictationDisplay::remark(const QString& sentence)
{
    m_state.setLastMessage(sentence);
    m_state.setPartialText(sentence);
}

void DictationDisplay::show(const StatusMessage& message)
{
    m_state.setStatus(message.status);
    m_state.setPartialText({});
    m_overlay.show();
    m_messageEnd.start(message.duration, [this] { reset(); });
}

void DictationDisplay::reset()
{
    if (m_takesBeingWritten > 0)
        m_state.setStatus(TolvaneStatus::processing());
    else
        m_state.setStatus(m_state.settings().paused ? TolvaneStatus::paused() : TolvaneStatus::idle());
    m_state.setPartialText({});
    m_state.setLivePaused(false);
    m_state.setCommandMode(false);
    m_state.setHandsFree(false);
    m_state.setRecordingStartedAt(std::nullopt);
    m_state.resetLevels();
    m_overlay.hide();
}

} // namespace tolvane
