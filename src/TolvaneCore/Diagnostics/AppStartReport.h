#pragma once

#include "TolvaneCore/Diagnostics/DiagnosticsEvent.h"

#include <QDateTime>

namespace tolvane {

/// Figures of this process, from the kernel.
namespace ProcessMeasure {
/// The memory it holds in RAM, in mebibytes.
[[nodiscard]] std::optional<double> memoryFootprintMB();
/// Nothing when the kernel will not say. Negative when the calendar went back meanwhile.
[[nodiscard]] std::optional<double> secondsSinceProcessStart(const QDateTime& now);
} // namespace ProcessMeasure

namespace AppStartReport {
/// The start-up event, unless `seconds` is unknown, negative or over `limit`, or the start was no real one.
[[nodiscard]] std::optional<DiagnosticsEvent> event(std::optional<double> seconds, bool prewarmed, bool inBackground,
                                                    std::optional<double> limit);
} // namespace AppStartReport

} // namespace tolvane
