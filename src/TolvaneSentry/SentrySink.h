#pragma once

#include "TolvaneCore/Diagnostics/Diagnostics.h"
#include "TolvaneCore/Diagnostics/DiagnosticsMetric.h"
#include "TolvaneCore/Diagnostics/IssueThrottle.h"

#include <QJsonObject>

#include <functional>

namespace tolvane {

/// Turns diagnostics events into the crash reporter's warnings and metrics, while the upload gate is open.
/// Any thread may use it.
class SentrySink : public DiagnosticsSink {
public:
    struct Parts {
        std::shared_ptr<IssueThrottle> throttle;
        std::function<void(const QJsonObject&)> capture;
        std::function<void(const DiagnosticsMetric&)> send = deliver;
        std::function<bool()> isOpen;
    };

    explicit SentrySink(Parts parts) : m_parts(std::move(parts)) {}

    void record(const DiagnosticsEvent& event) override;

    /// Level "warning", with the issue's message, tags and fingerprint.
    [[nodiscard]] static QJsonObject warning(const DiagnosticsIssue& issue);
    /// Hands the metric to the crash reporter.
    static void deliver(const DiagnosticsMetric& metric);

private:
    Parts m_parts;
};

} // namespace tolvane
