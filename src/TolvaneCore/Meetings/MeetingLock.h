#pragma once

#include "TolvanePlatform/Base/FolderLock.h"

namespace tolvane {

/// Held on a meeting's folder from the start of its recording until its job is written. Crash recovery and the sweep
/// of abandoned folders take it too, so they never touch a meeting that is still running, in any process.
using MeetingLock = FolderLock;

} // namespace tolvane
