/*
 * Decides from key events and the passing of time whether a take starts, ends or is dropped. Every
 * transition but a reset stamps the time, and later events measure taps, the wait for a second
 * press and the hands-free limit from that stamp. The caller must also tick regularly, since no
 * key event ends an overlong hands-free take.
 */
#include "TolvaneCore/Dictation/HotkeyStateMachine.h"

namespace tolvane {

HotkeyStateMachine::Action HotkeyStateMachine::keyDown(Seconds time)
{
    // The window counts from the release of the first tap, not from its press.
    if (m_state == State::awaitingSecondTap && time - m_since <= m_doubleTapWindow)
        return enter(State::handsFree, time, Action::startHandsFree);
    if (m_state == State::awaitingSecondTap || m_state == State::idle)
        return enter(State::holding, time, Action::start);
    if (m_state == State::handsFree)
        return enter(State::handsFreeStopping, time, Action::finish);
    // A repeated key-down while the key is held lands here and changes nothing.
    return Action::none;
}

HotkeyStateMachine::Action HotkeyStateMachine::keyUp(Seconds time)
{
    // The press has already started a take, so a mere tap has to cancel it.
    if (m_state == State::holding && time - m_since < m_tapThreshold)
        return enter(State::awaitingSecondTap, time, Action::cancel);
    if (m_state == State::holding)
        return enter(State::idle, time, Action::finish);
    if (m_state == State::handsFreeStopping)
        reset();
    return Action::none;
}

HotkeyStateMachine::Action HotkeyStateMachine::otherKeyPressed()
{
    if (m_state != State::holding)
        return Action::none;
    // Once idle, the release that is still to come does nothing.
    reset();
    return Action::cancel;
}

HotkeyStateMachine::Action HotkeyStateMachine::tick(Seconds now, Seconds maxHandsFree)
{
    // No key is down here, so there is no release to wait for and the state goes straight to idle.
    if (m_state == State::handsFree && now - m_since >= maxHandsFree)
        return enter(State::idle, now, Action::finish);
    if (m_state == State::awaitingSecondTap && now - m_since > m_doubleTapWindow)
        reset();
    return Action::none;
}

HotkeyStateMachine::Action HotkeyStateMachine::enter(State state, Seconds time, Action action)
{
    m_state = state;
    m_since = time;
    return action;
}

} // namespace tolvane
