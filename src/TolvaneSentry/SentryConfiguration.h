#pragma once

#include "TolvaneSentry/Reporter.h"

namespace tolvane::SentryConfiguration {

/// Where reports go and what the reporter collects: crashes, uncaught exceptions and a main thread that answers
/// nothing for 2 s, besides the program's own events. It gathers nothing else.
void apply(ReporterOptions& options, const QString& dsn, const QString& environment, const QString& release,
           const QString& cacheDirectory);

inline constexpr Seconds appHangThreshold = 2s;

} // namespace tolvane::SentryConfiguration
