/*
 * Turns readings of this process into mebibytes and seconds, and a start-up time into an event; a
 * missing reading stays absent instead of becoming zero.
 */
#include "TolvaneCore/Diagnostics/AppStartReport.h"

#include "TolvanePlatform/Base/ProcessFigures.h"

namespace tolvane {

std::optional<double> ProcessMeasure::memoryFootprintMB()
{
    constexpr double mebibyte = 1024.0 * 1024.0;
    const auto bytes = processResidentBytes();
    return bytes ? std::optional(static_cast<double>(*bytes) / mebibyte) : std::nullopt;
}

std::optional<double> ProcessMeasure::secondsSinceProcessStart(const QDateTime& now)
{
    const auto start = processStartTime();
    if (!start)
        return std::nullopt;
    // 1500 ms become 1.5 s. A negative result is passed on, and `event` turns it down.
    return static_cast<double>(start->msecsTo(now)) / 1000;
}

std::optional<DiagnosticsEvent> AppStartReport::event(std::optional<double> seconds, bool prewarmed, bool inBackground,
                                                      std::optional<double> limit)
{
    // A time equal to the limit is still reported.
    if (!seconds || *seconds < 0 || prewarmed || inBackground || (limit && *seconds > *limit))
        return std::nullopt;
    return DiagnosticsEvent{DiagnosticsEvent::AppStart{.seconds = *seconds}};
}

} // namespace tolvane
