/*
 * Turns key presses into events for one observer, on the calling thread, and records the chords
 * that the code under test posts.
 */
#include "support/Input/FakeKeyboard.h"

#include "TolvanePlatform/Desktop/Input/KeyCodes.h"
#include "support/Base/Testing.h"

namespace tolvane {

void FakeKeyboard::press(qint64 keyCode, quint64 modifiers)
{
    deliver(keyCode, true, modifiers);
}

void FakeKeyboard::release(qint64 keyCode, quint64 modifiers)
{
    deliver(keyCode, false, modifiers);
}

std::vector<Keyboard::Chord> FakeKeyboard::posted() const
{
    const std::scoped_lock lock(m_mutex);
    return m_posted;
}

bool FakeKeyboard::startObserving(Observer observer)
{
    if (isObservable)
        m_observer = std::move(observer);
    return isObservable;
}

bool FakeKeyboard::claim(const Claim& claim)
{
    claimed = claim;
    // An empty claim succeeds even when claims are refused, since it asks for no combinations.
    return grantsClaims || claim.combinations.empty();
}

void FakeKeyboard::post(Chord chord)
{
    // The handler runs before the lock is taken, so it may call posted(). A chord is recorded only
    // once its effect is done.
    if (onPost)
        onPost(chord);
    const std::scoped_lock lock(m_mutex);
    m_posted.push_back(chord);
}

void FakeKeyboard::deliver(qint64 keyCode, bool isDown, quint64 modifiers)
{
    if (m_observer)
        m_observer(KeyCodes::event(KeyCodes::scanCode(keyCode).value(), isDown, modifiers, m_clock.uptime()));
    processEvents();
}

} // namespace tolvane
