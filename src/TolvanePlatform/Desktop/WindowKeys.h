#pragma once

#include "TolvanePlatform/Desktop/Input/KeyEvent.h"

class QKeyEvent;

/// Keys pressed in one of our own windows, as the global keyboard would report them.
namespace tolvane::WindowKeys {

/// For a key press or release. It carries no time.
[[nodiscard]] KeyEvent event(const QKeyEvent& key);

/// What the key types when Ctrl, Alt and Super are left aside; empty when it types nothing.
[[nodiscard]] QString characters(const QKeyEvent& key);

} // namespace tolvane::WindowKeys
