#pragma once

#include <QDateTime>

#include <optional>

namespace tolvane {

/// When the kernel started this process, to within its clock tick. Nothing when it will not say.
[[nodiscard]] std::optional<QDateTime> processStartTime();

} // namespace tolvane
