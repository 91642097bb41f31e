#pragma once

#include "TolvanePlatform/Desktop/Input/Workspace.h"

#include <memory>

namespace tolvane::X11 {

/// Reads what windows and their manager publish under the EWMH conventions.
[[nodiscard]] std::shared_ptr<Workspace> openWorkspace();

} // namespace tolvane::X11
