#pragma once

#include <QString>

namespace tolvane {

/// What the kernel calls this hardware, such as "x86_64". Empty when it will not say.
[[nodiscard]] QString machineName();

} // namespace tolvane
