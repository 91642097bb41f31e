/*
 * Keeps the facts of each modifier key in one table, `factsOf`, from which the public functions
 * each take a single field.
 */
#include "TolvaneCore/Settings/HotkeyKey.h"

#include "TolvanePlatform/Base/Localized.h"

namespace tolvane {
namespace {

struct KeyFacts {
    qint64 code;
    quint64 deviceFlag;
    const char* name;
    const char* symbol;
    const char* caption;
};

// Twin keys share a symbol but differ in code and flag: left Alt has 58 and 0x20, right Alt 61 and
// 0x40.
KeyFacts factsOf(HotkeyKey key)
{
    switch (key) {
    case HotkeyKey::rightOption: return {61, 0x40, "Right Alt", "Alt", "alt r"};
    case HotkeyKey::rightCommand: return {54, 0x10, "Right Super", "Super", "super r"};
    case HotkeyKey::rightControl: return {62, 0x2000, "Right Ctrl", "Ctrl", "ctrl r"};
    case HotkeyKey::rightShift: return {60, 0x4, "Right Shift", "Shift", "shift r"};
    case HotkeyKey::leftOption: return {58, 0x20, "Left Alt", "Alt", "alt l"};
    case HotkeyKey::leftControl: return {59, 0x1, "Left Ctrl", "Ctrl", "ctrl l"};
    case HotkeyKey::fn: return {63, 0x800000, "Fn / 🌐", "fn", "fn / globe"};
    }
    // A value outside the enumeration gets zeros and null strings.
    return {};
}

} // namespace

qint64 keyCode(HotkeyKey key)
{
    return factsOf(key).code;
}

quint64 deviceFlagMask(HotkeyKey key)
{
    return factsOf(key).deviceFlag;
}

QString displayName(HotkeyKey key)
{
    // Only this name is translated; the symbol and the caption are returned as written.
    return localized(factsOf(key).name);
}

QString symbol(HotkeyKey key)
{
    return factsOf(key).symbol;
}

QString caption(HotkeyKey key)
{
    return factsOf(key).caption;
}

} // namespace tolvane
