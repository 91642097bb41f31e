#pragma once

#include "TolvanePlatform/Base/Time.h"

namespace tolvane {

/// The modifier bits that settings store. Option is Alt, and Command is Super.
namespace KeyFlags {
inline constexpr quint64 shift = 0x20000;
inline constexpr quint64 control = 0x40000;
inline constexpr quint64 option = 0x80000;
inline constexpr quint64 command = 0x100000;
} // namespace KeyFlags

/// A key going down or up, in the terms that settings store.
struct KeyEvent {
    enum class Kind { keyDown, keyUp, flagsChanged };

    Kind kind = Kind::keyDown;
    /// The virtual key code, which names a place on the keyboard whatever the layout.
    qint64 keyCode = 0;
    /// The `KeyFlags` in force. When a modifier key goes down, also that key's own device bit.
    quint64 flags = 0;
    /// The uptime at which it happened.
    Seconds time = 0s;

    bool operator==(const KeyEvent&) const = default;
};

} // namespace tolvane
