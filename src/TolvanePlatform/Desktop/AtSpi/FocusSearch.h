#pragma once

#include "TolvanePlatform/Desktop/AtSpi/Node.h"

namespace tolvane::AtSpi {

/// Looks through the active window of process `pid` for the control that has the keyboard, and gives up soon.
/// It is slow, and for a control that got the focus before we were listening.
[[nodiscard]] std::optional<Node> searchForFocus(const QDBusConnection& bus, qint32 pid);

} // namespace tolvane::AtSpi
