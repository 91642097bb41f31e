/*
 * Fills in where reports go and switches on crash and hang reports, leaving the filters and the
 * session in `options` as the caller set them.
 */
#include "TolvaneSentry/SentryConfiguration.h"

namespace tolvane::SentryConfiguration {

void apply(ReporterOptions& options, const QString& dsn, const QString& environment, const QString& release,
           const QString& cacheDirectory)
{
    options.dsn = dsn;
    options.environment = environment;
    options.release = release;
    options.cacheDirectory = cacheDirectory;
    options.crashHandler = true;
    options.appHangTracking = true;
    options.appHangThreshold = appHangThreshold;
}

} // namespace tolvane::SentryConfiguration
