/*
 * Decides from single key events whether a shortcut is complete. An ordinary key is judged when it
 * goes down, a modifier only when it comes up again, since until then it may still become part of
 * a combination. `m_pendingModifier` is the only memory between events.
 */
#include "Tolvane/Settings/ShortcutRecording.h"

#include "TolvanePlatform/Base/Localized.h"

#include <algorithm>

namespace tolvane {
namespace {

constexpr qint64 escapeCode = 53;

// Empty for a key that can't be a hotkey by itself; `modifierChanged` then ignores it.
std::optional<HotkeyKey> hotkeyWithCode(qint64 code)
{
    for (const HotkeyKey key : allCases<HotkeyKey>()) {
        if (keyCode(key) == code)
            return key;
    }
    return std::nullopt;
}

} // namespace

ShortcutRecording::Answer ShortcutRecording::handle(const KeyEvent& event, const QString& characters)
{
    switch (event.kind) {
    case KeyEvent::Kind::flagsChanged: return modifierChanged(event);
    case KeyEvent::Kind::keyDown:
        // A key pressed while a modifier is held makes a key shortcut of it, or nothing.
        m_pendingModifier.reset();
        return keyDown(event, characters);
    case KeyEvent::Kind::keyUp: return {};
    }
    return {};
}

QString ShortcutRecording::refusalHint()
{
    return localized("Pick a function key, or add Ctrl, Alt or Super so you can still type it.");
}

ShortcutRecording::Answer ShortcutRecording::modifierChanged(const KeyEvent& event)
{
    const auto key = hotkeyWithCode(event.keyCode);
    if (!key)
        return {};
    // Presses and releases arrive as the same kind of event. The key's own bit tells them apart:
    // it is set after a press and clear after a release.
    if ((event.flags & deviceFlagMask(*key)) != 0) {
        m_pendingModifier = key;
        return {};
    }
    // With Ctrl+C, the C has already emptied the pending modifier, so the release of Ctrl records
    // nothing.
    if (m_pendingModifier != key)
        return {};
    m_pendingModifier.reset();
    return {Outcome::recorded, Shortcut::modifier(*key)};
}

ShortcutRecording::Answer ShortcutRecording::keyDown(const KeyEvent& event, const QString& characters)
{
    const quint64 modifiers = event.flags & Shortcut::Modifier::all;
    // Before the general test, which would judge Escape like any other key. With a modifier,
    // Escape is an ordinary candidate.
    if (event.keyCode == escapeCode && modifiers == 0)
        return {Outcome::cancelled, std::nullopt};
    if (!Shortcut::isAllowed(event.keyCode, modifiers))
        return {Outcome::refused, std::nullopt};
    return {Outcome::recorded, Shortcut::key(event.keyCode, modifiers, Shortcut::label(event.keyCode, characters))};
}

} // namespace tolvane
