#pragma once

#include "TolvanePlatform/Base/Clock.h"
#include "TolvanePlatform/Desktop/Input/Keyboard.h"

#include <memory>

namespace tolvane::X11 {

/// Whether the display has XInput 2, and XTest.
[[nodiscard]] bool canObserveKeys();
[[nodiscard]] bool canPostKeys();

/// Observes through raw XInput events, which consume nothing, and stamps each with `clock` as it arrives.
[[nodiscard]] std::shared_ptr<Keyboard> openKeyboard(Clock& clock);

} // namespace tolvane::X11
