/*
 * Gives each action the time after which it counts as unanswered.
 */
#include "TolvaneCore/Diagnostics/Vocabulary.h"

namespace tolvane {

Seconds noResponseLimit(DiagnosticsAction action, Seconds recorded)
{
    switch (action) {
    case DiagnosticsAction::dictationStart: return 2s;
    // The limit grows with the take: 60 s recorded gives 15 + 6 = 21 s. A negative length counts
    // as zero.
    case DiagnosticsAction::dictationFinish: return 15s + 0.1 * (recorded > 0s ? recorded : 0s);
    case DiagnosticsAction::meetingStart: return 10s;
    case DiagnosticsAction::meetingStop: return 60s;
    case DiagnosticsAction::importing: return 1800s;
    case DiagnosticsAction::signInSend:
    case DiagnosticsAction::signInVerify: return 20s;
    // KeyboardDiagnosticsQueue.cpp holds the same five seconds as openLimitSeconds; change both
    // together.
    case DiagnosticsAction::keyboardOpenApp: return 5s;
    case DiagnosticsAction::keyboardStart: return 1.5s;
    }
    return {};
}

} // namespace tolvane
