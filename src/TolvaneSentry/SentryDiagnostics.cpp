/*
 * Connects the program's diagnostics to the crash reporter. Starting fills in the options, opens
 * the upload gate, starts the reporter and returns a sink that feeds it; closing shuts the gate
 * and then the reporter.
 */
#include "TolvaneSentry/SentryDiagnostics.h"

#include "TolvaneSentry/SentryConfiguration.h"
#include "TolvaneSentry/SentrySink.h"
#include "TolvaneSentry/UploadGate.h"

namespace tolvane {
namespace {

constexpr qint64 reportsPerIssue = 10;

} // namespace

const std::shared_ptr<IssueThrottle>& SentryDiagnostics::throttle()
{
    static const auto shared = std::make_shared<IssueThrottle>(reportsPerIssue);
    return shared;
}

void SentryDiagnostics::configure(ReporterOptions& options, const DiagnosticsConfig& config,
                                  const QString& cacheDirectory, const PrivacyFilter& filter)
{
    SentryConfiguration::apply(options, config.dsn, config.environment, config.release, cacheDirectory);
    // Both filters hold their own copy, as the options live on in the reporter after this call
    // returns.
    options.beforeSend = [filter](const QJsonObject& event) { return filter.event(event); };
    options.beforeSendMetric = [filter](const ReporterMetric& metric) { return filter.metric(metric); };
}

std::shared_ptr<DiagnosticsSink> SentryDiagnostics::start(const DiagnosticsConfig& config,
                                                          const QString& cacheDirectory)
{
    ReporterOptions options;
    configure(options, config, cacheDirectory, PrivacyFilter(m_bundlePath));
    // Must come before the start: the reporter's first job uploads at once, and a closed gate
    // would refuse it, leaving old reports to wait for the next event.
    UploadGate::open();
    startSDK(std::move(options));
    return std::make_shared<SentrySink>(SentrySink::Parts{
        .throttle = throttle(),
        .capture = Reporter::capture,
        .send = SentrySink::deliver,
        .isOpen = UploadGate::isOpen,
    });
}

void SentryDiagnostics::close()
{
    // Shut first, so a request under way is cancelled and queued uploads are refused; the reporter
    // can then finish its jobs without waiting for the network.
    UploadGate::close();
    closeSDK();
}

} // namespace tolvane
