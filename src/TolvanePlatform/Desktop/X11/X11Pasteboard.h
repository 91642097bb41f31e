#pragma once

#include "TolvanePlatform/Desktop/Input/Pasteboard.h"

#include <memory>

namespace tolvane::X11 {

/// `selection` is "CLIPBOARD" or "PRIMARY".
[[nodiscard]] std::shared_ptr<Pasteboard> openPasteboard(const QByteArray& selection);

} // namespace tolvane::X11
