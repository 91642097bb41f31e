/*
 * Watches the keyboard and reports when a shortcut goes down or up, or when another key interrupts
 * a held one. `start` tries to install the observer and keeps trying until it is permitted.
 * Observed keys arrive on the main thread in `handle`, which sorts them into modifiers and
 * ordinary keys; `setPressed` then keeps the list of held shortcuts and reports changes to it.
 * Claiming keys from the system is separate from observing them, and is renewed whenever the
 * shortcuts or the suspension change.
 */
#include "Tolvane/Dictation/HotkeyMonitor.h"

#include "TolvaneCore/Storage/Log.h"
#include "TolvanePlatform/Base/Background.h"

#include <algorithm>

namespace tolvane {

HotkeyMonitor::HotkeyMonitor(std::shared_ptr<Keyboard> keyboard, Clock& clock)
    : m_keyboard(std::move(keyboard)), m_clock(clock), m_retry(clock)
{}

HotkeyMonitor::~HotkeyMonitor()
{
    stop();
}

void HotkeyMonitor::start()
{
    constexpr Seconds retryInterval = 2s;
    if (isInstalled() || install())
        return;
    // The timer calls `start` again, so a failed attempt sets up the next one two seconds later,
    // until one succeeds or `stop` ends it.
    m_retry.start(retryInterval, [this] { start(); });
}

void HotkeyMonitor::stop()
{
    m_retry.stop();
    // Held shortcuts are forgotten without an `up` event, so a listener must not count on one
    // after this.
    m_pressed.clear();
    if (!isInstalled())
        return;
    m_keyboard->stopObserving();
    m_keyboard->claim({});
    // The tap is the receiver of the observed keys, so none still on its way is delivered once it
    // is gone.
    m_tap.reset();
    m_isActiveTap = false;
}

void HotkeyMonitor::setShortcuts(std::vector<Shortcut> shortcuts)
{
    m_shortcuts = std::move(shortcuts);
    // The release of one that is no longer watched would never be seen.
    std::erase_if(m_pressed, [this](const Shortcut& held) { return std::ranges::count(m_shortcuts, held) == 0; });
    claimKeys();
}

void HotkeyMonitor::setSuspended(bool isSuspended)
{
    // Setting the same value again changes nothing. In particular it doesn't move `m_resumedAt`,
    // which would discard keys pressed since.
    if (std::exchange(m_isSuspended, isSuspended) == isSuspended)
        return;
    m_resumedAt = m_clock.uptime();
    claimKeys();
}

bool HotkeyMonitor::install()
{
    if (!m_keyboard->canObserve() && !m_keyboard->canPost())
        return false;
    auto tap = std::make_unique<QObject>();
    if (!m_keyboard->startObserving(onMainThread(tap.get(), [this](const KeyEvent& key) { handle(key); }))) {
        Log::app.info("Event tap not available yet (Input Monitoring / Accessibility permission)");
        return false;
    }
    // Comes before `claimKeys`, which does nothing until the monitor counts as installed.
    m_tap = std::move(tap);
    claimKeys();
    Log::app.info("Hotkey event tap installed (%1)", m_isActiveTap ? "active" : "listen-only");
    return true;
}

void HotkeyMonitor::claimKeys()
{
    if (!isInstalled())
        return;
    if (m_isSuspended || !m_keyboard->canPost()) {
        // An empty claim gives back what was claimed before. While suspended, the keys have to
        // reach whoever is recording a new shortcut.
        m_keyboard->claim({});
        return;
    }
    Keyboard::Claim claim;
    // A shortcut is either a key with modifiers or a lone modifier, so the second can be read
    // without a check when the first is absent.
    for (const Shortcut& shortcut : m_shortcuts) {
        if (const Shortcut::Key* key = shortcut.asKey())
            claim.combinations.push_back({key->code, key->modifiers});
        else
            claim.loneModifiers.push_back(keyCode(*shortcut.asModifier()));
    }
    m_isActiveTap = m_keyboard->claim(claim);
}

void HotkeyMonitor::handle(const KeyEvent& key)
{
    // The press that the recorder has just made a shortcut may reach us after it has let us resume.
    if (m_isSuspended || key.time < m_resumedAt)
        return;
    if (key.kind == KeyEvent::Kind::flagsChanged)
        handleModifier(key);
    else
        handleKey(key);
}

void HotkeyMonitor::handleModifier(const KeyEvent& key)
{
    const auto match = std::ranges::find_if(m_shortcuts, [&](const Shortcut& shortcut) {
        return shortcut.asModifier() && keyCode(*shortcut.asModifier()) == key.keyCode;
    });
    // The event only says that the flags changed, so whether the key is down is read from the
    // modifier's own bit. Another modifier interrupts only a held lone modifier. Letting go of
    // Ctrl while Ctrl+Space is held is therefore no interruption, unless Ctrl is a shortcut
    // itself.
    if (match != m_shortcuts.end())
        setPressed(*match, (key.flags & deviceFlagMask(*match->asModifier())) != 0, key.time);
    else if (std::ranges::any_of(m_pressed, [](const Shortcut& held) { return held.asModifier() != nullptr; }))
        report({.kind = Event::Kind::otherKey, .time = key.time});
}

void HotkeyMonitor::handleKey(const KeyEvent& key)
{
    const bool isDown = key.kind == KeyEvent::Kind::keyDown;
    // The modifiers must match only for a new press. Once held, the key code is enough, because
    // the user may release the modifiers first and the release would otherwise be missed.
    const auto match = std::ranges::find_if(m_shortcuts, [&](const Shortcut& shortcut) {
        const Shortcut::Key* wanted = shortcut.asKey();
        return wanted && wanted->code == key.keyCode &&
               (isPressed(shortcut) || (isDown && wanted->modifiers == (key.flags & Shortcut::Modifier::all)));
    });
    if (match != m_shortcuts.end())
        setPressed(*match, isDown, key.time);
    else if (isDown && !m_pressed.empty())
        report({.kind = Event::Kind::otherKey, .time = key.time});
}

bool HotkeyMonitor::isPressed(const Shortcut& shortcut) const
{
    return std::ranges::find(m_pressed, shortcut) != m_pressed.end();
}

// The shortcut is taken by value, because the listener may replace the list that the argument came
// from.
void HotkeyMonitor::setPressed(Shortcut shortcut, bool isDown, Seconds time)
{
    // Swallows the repeats of a held key, and a release whose press was never counted.
    if (isPressed(shortcut) == isDown)
        return;
    if (isDown)
        m_pressed.push_back(shortcut);
    else
        std::erase(m_pressed, shortcut);
    // Reported last, so that the listener already finds the list of held shortcuts up to date.
    report({isDown ? Event::Kind::down : Event::Kind::up, std::move(shortcut), time});
}

void HotkeyMonitor::report(const Event& event) const
{
    if (onEvent)
        onEvent(event);
}

} // namespace tolvane
