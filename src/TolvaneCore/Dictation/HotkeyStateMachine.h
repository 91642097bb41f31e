#pragma once

#include "TolvanePlatform/Base/Time.h"

namespace tolvane {

/// Turns the presses of the dictation shortcut into decisions. Holding it is push-to-talk; a tap and a quick second
/// press record hands-free until the next press. The caller supplies the time and carries out the action.
class HotkeyStateMachine {
public:
    enum class State {
        holding,
        awaitingSecondTap,
        handsFree,
        idle,
        /// The press that ended a hands-free take is still down, and its release means nothing.
        handsFreeStopping,
    };

    enum class Action { start, startHandsFree, finish, cancel, none };

    HotkeyStateMachine(Seconds tapThreshold, Seconds doubleTapWindow)
        : m_tapThreshold(tapThreshold), m_doubleTapWindow(doubleTapWindow)
    {}

    [[nodiscard]] State state() const { return m_state; }
    [[nodiscard]] bool isRecording() const { return m_state == State::holding || isHandsFree(); }
    [[nodiscard]] bool isHandsFree() const { return m_state == State::handsFree; }
    void setDoubleTapWindow(Seconds window) { m_doubleTapWindow = window; }

    [[nodiscard]] Action keyDown(Seconds time);
    [[nodiscard]] Action keyUp(Seconds time);
    [[nodiscard]] Action otherKeyPressed();
    [[nodiscard]] Action tick(Seconds now, Seconds maxHandsFree);
    void reset() { m_state = State::idle; }

private:
    Action enter(State state, Seconds time, Action action);

    Seconds m_tapThreshold;
    Seconds m_doubleTapWindow;
    State m_state = State::idle;
    /// When the current state began.
    Seconds m_since = 0s;
};

} // namespace tolvane
