#pragma once

#include "TolvanePlatform/Base/Time.h"
#include "TolvaneSentry/ReporterMetric.h"

#include <QJsonObject>

#include <functional>

namespace tolvane {

class HttpSession;

/// How the crash reporter is to run.
struct ReporterOptions {
    QString dsn;
    QString environment;
    QString release;
    /// Pending reports wait here until the service has them.
    QString cacheDirectory;
    bool crashHandler = false;
    bool appHangTracking = false;
    Seconds appHangThreshold = 2s;
    /// What every event becomes before it is kept for sending.
    std::function<QJsonObject(const QJsonObject&)> beforeSend = [](const QJsonObject& event) { return event; };
    /// Nothing drops the metric.
    std::function<std::optional<ReporterMetric>(const ReporterMetric&)> beforeSendMetric =
        [](const ReporterMetric& metric) { return metric; };
    /// Null for `HttpSession::shared()`. Every request passes the `UploadGate`.
    HttpSession* session = nullptr;
};

struct MetricOptions {
    std::optional<QString> unit;
    std::map<QString, QJsonValue> attributes;
};

/// The process's crash reporter. Events and metrics are written to the cache directory at once and sent from a thread
/// of its own, oldest first; what the service could not take is sent at the next start or the next event. Crashes
/// written by `CrashHandler` are turned into events at the next start. Any thread may capture; the main thread starts
/// and closes it. Without a start, everything is dropped.
class Reporter {
public:
    /// A key that is no endpoint starts nothing.
    static void start(ReporterOptions options);
    static void close();
    [[nodiscard]] static bool isRunning();

    static void capture(const QJsonObject& event);
    static void count(const QString& name, quint64 value, const MetricOptions& options);
    static void distribution(const QString& name, double value, const MetricOptions& options);

    /// Returns once what was captured so far has been written and sent, or failed to be.
    static void flush();

    /// The name under which the service knows this sender.
    static constexpr const char* client = "tolvane.reporter/1";
};

} // namespace tolvane
