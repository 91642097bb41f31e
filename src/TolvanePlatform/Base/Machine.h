#pragma once

#include "TolvanePlatform/Base/Time.h"

#include <QString>

#include <optional>

namespace tolvane {

/// What the kernel calls this hardware, such as "x86_64". Empty when it will not say.
[[nodiscard]] QString machineName();

/// How long ago the kernel started this process, to the nearest clock tick. Nothing when it will not say.
[[nodiscard]] std::optional<Seconds> timeSinceProcessStart();

} // namespace tolvane
