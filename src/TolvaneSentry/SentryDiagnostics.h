#pragma once

#include "TolvaneCore/Diagnostics/DiagnosticsBackend.h"
#include "TolvaneCore/Diagnostics/IssueThrottle.h"
#include "TolvaneSentry/PrivacyFilter.h"
#include "TolvaneSentry/Reporter.h"

#include <functional>

namespace tolvane {

/// Reports through the crash reporter, with every event and metric passed through the privacy filter first.
class SentryDiagnostics : public DiagnosticsBackend {
public:
    /// `bundlePath` is the folder the program is installed in, which the filter cuts from paths.
    explicit SentryDiagnostics(QString bundlePath) : m_bundlePath(std::move(bundlePath)) {}

    /// Shared by every sink of the process, so that switching reports off and on grants no more.
    [[nodiscard]] static const std::shared_ptr<IssueThrottle>& throttle();

    static void configure(ReporterOptions& options, const DiagnosticsConfig& config, const QString& cacheDirectory,
                          const PrivacyFilter& filter);

    [[nodiscard]] std::shared_ptr<DiagnosticsSink> start(const DiagnosticsConfig& config,
                                                         const QString& cacheDirectory) override;
    void close() override;

    /// What starts and closes the crash reporter, which a test may replace.
    std::function<void(ReporterOptions)> startSDK = Reporter::start;
    std::function<void()> closeSDK = Reporter::close;

private:
    QString m_bundlePath;
};

} // namespace tolvane
