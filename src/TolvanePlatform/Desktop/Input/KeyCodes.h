#pragma once

#include "TolvanePlatform/Desktop/Input/KeyEvent.h"

#include <optional>

/// Translates between the virtual key codes that settings store and scan codes: the kernel's key numbers plus 8,
/// which is what both X11 and Wayland call a keycode.
namespace tolvane::KeyCodes {

/// Every key has one: those that the stored form has no code for get codes above its range.
[[nodiscard]] qint64 virtualCode(quint32 scanCode);
/// Nothing for a key that is not reported here, such as Fn.
[[nodiscard]] std::optional<quint8> scanCode(qint64 virtualCode);

/// The event for a key that went down or up while the `KeyFlags` in `modifiers` were in force.
[[nodiscard]] KeyEvent event(quint32 scanCode, bool isDown, quint64 modifiers, Seconds time);

} // namespace tolvane::KeyCodes
