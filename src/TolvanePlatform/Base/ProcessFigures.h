#pragma once

#include <QDateTime>

#include <optional>

namespace tolvane {

/// When the kernel started this process, to within its clock tick. Nothing when it will not say.
[[nodiscard]] std::optional<QDateTime> processStartTime();

/// The bytes of memory that this process holds in RAM now.
[[nodiscard]] std::optional<qint64> processResidentBytes();

} // namespace tolvane
