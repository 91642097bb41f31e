#pragma once

#include "Tolvane/Dictation/StatusMessage.h"
#include "TolvanePlatform/Base/Timer.h"

namespace tolvane {

class AppState;
class OverlayController;

/// Decides which status is shown, and when the pill comes and goes.
///
/// A take may begin while earlier ones are still being written. The one that is recording has the display to
/// itself: nothing that the others come to, and no timer, takes it away.
class DictationDisplay {
public:
    DictationDisplay(AppState& state, OverlayController& overlay);

    void takeBegan(bool isCommand, bool isHandsFree);
    void takeCancelled();
    /// The recording has ended. Follow it with one `takeCompleted`.
    void takeFinished();
    void takeCompleted(const std::optional<StatusMessage>& message);

    /// While a take is recording, it reaches only the log, the last message and the desktop's notifications.
    void report(const StatusMessage& message);
    /// For what is not worth covering anything else.
    void showIfIdle(const StatusMessage& message);
    /// Puts a sentence about the running take in place of its live text.
    void remark(const QString& sentence);

private:
    void show(const StatusMessage& message);
    void reset();

    AppState& m_state;
    OverlayController& m_overlay;
    Timer m_messageEnd;
    bool m_isRecording = false;
    int m_takesBeingWritten = 0;
};

} // namespace tolvane
