#pragma once

#include "TolvaneCore/Text/RawValue.h"

namespace tolvane {

/// A modifier key that can be a shortcut by itself. Option is the Alt key here, and Command is Super.
enum class HotkeyKey { rightOption, rightCommand, rightControl, rightShift, leftOption, leftControl, fn };

constexpr auto enumCases(HotkeyKey)
{
    using enum HotkeyKey;
    return std::to_array<EnumCase<HotkeyKey>>({
        {rightOption, "rightOption"},
        {rightCommand, "rightCommand"},
        {rightControl, "rightControl"},
        {rightShift, "rightShift"},
        {leftOption, "leftOption"},
        {leftControl, "leftControl"},
        {fn, "fn"},
    });
}

/// The virtual key code, as settings store it and as the platform layer reports it.
[[nodiscard]] qint64 keyCode(HotkeyKey key);
/// The flag bit that is set while this very key, and not its twin, is held.
[[nodiscard]] quint64 deviceFlagMask(HotkeyKey key);

[[nodiscard]] QString displayName(HotkeyKey key);
/// What is printed on the key.
[[nodiscard]] QString symbol(HotkeyKey key);
/// The small print under a drawn key, which also tells its side.
[[nodiscard]] QString caption(HotkeyKey key);

} // namespace tolvane
