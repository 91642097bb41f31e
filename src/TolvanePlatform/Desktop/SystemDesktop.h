#pragma once

#include "TolvanePlatform/Base/Clock.h"
#include "TolvanePlatform/Desktop/Input/DesktopAccess.h"

namespace tolvane {

/// Connects to the desktop that the program runs on, and never fails. Call it once and share the result: the
/// keyboard knows only its own presses from the user's.
[[nodiscard]] DesktopAccess connectToDesktop(Clock& clock = Clock::system());

} // namespace tolvane
