/*
 * Converts Qt key events from our own windows into the key codes and flags that settings store,
 * and finds the character that a key types.
 */
#include "TolvanePlatform/Desktop/WindowKeys.h"

#include "TolvanePlatform/Desktop/Input/KeyCodes.h"

#include <QKeyEvent>

namespace tolvane {

KeyEvent WindowKeys::event(const QKeyEvent& key)
{
    constexpr std::pair<Qt::KeyboardModifier, quint64> modifiers[]{{Qt::ShiftModifier, KeyFlags::shift},
                                                                   {Qt::ControlModifier, KeyFlags::control},
                                                                   {Qt::AltModifier, KeyFlags::option},
                                                                   {Qt::MetaModifier, KeyFlags::command}};
    quint64 flags = 0;
    // Ctrl and Shift together give 0x40000 | 0x20000 = 0x60000.
    for (const auto& [modifier, flag] : modifiers)
        flags |= key.modifiers().testFlag(modifier) ? flag : 0;
    // Under X11 and Wayland, Qt's native scan code is the keycode that `KeyCodes` expects. Any
    // event but a release counts as a press.
    return KeyCodes::event(key.nativeScanCode(), key.type() != QEvent::KeyRelease, flags, 0s);
}

QString WindowKeys::characters(const QKeyEvent& key)
{
    // Qt numbers a key that types by its character, and all others from beyond Unicode.
    const auto character = static_cast<char32_t>(key.key());
    // Qt::Key_A is 0x41 and gives "A", with or without Shift; Qt::Key_Escape is 0x01000000, above
    // the last code point 0x10FFFF, and gives an empty string.
    return character <= QChar::LastValidCodePoint && QChar::isPrint(character) ? QString::fromUcs4(&character, 1)
                                                                               : QString();
}

} // namespace tolvane
