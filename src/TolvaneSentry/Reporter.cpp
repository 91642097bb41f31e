/*
 * Keeps events and metrics as envelope files in the cache directory and posts them to the service
 * from one serial queue. Callers reach the single running instance through a shared pointer under
 * a mutex. What they hand in is stamped and filtered on their own thread; a queued job then writes
 * one envelope and tries to upload all that wait in the folder. An envelope leaves the folder once
 * the service has taken it or refused it for good, or when too many are waiting, so the folder
 * itself is the list of what to try again.
 */
#include "TolvaneSentry/Reporter.h"

#include "TolvanePlatform/Base/AtomicFile.h"
#include "TolvanePlatform/Base/Files.h"
#include "TolvanePlatform/Base/SerialQueue.h"
#include "TolvanePlatform/Net/HttpSession.h"
#include "TolvanePlatform/Reporting/CrashHandler.h"
#include "TolvanePlatform/Reporting/HangWatch.h"
#include "TolvaneSentry/Dsn.h"
#include "TolvaneSentry/Envelope.h"
#include "TolvaneSentry/ReportEvents.h"
#include "TolvaneSentry/UploadGate.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <mutex>

namespace tolvane {
namespace {

Q_LOGGING_CATEGORY(reporting, "reporting")

constexpr const char* pendingSuffix = ".envelope";
constexpr int tooManyRequests = 429;
/// Offline for long, the newest reports are worth more than the oldest.
constexpr qsizetype mostPending = 100;

QString programPath()
{
    return QCoreApplication::applicationFilePath();
}

// One run of the reporter, from start to close. Queued jobs hold a bare `this`, so the members
// they use must be declared before `m_queue`, which is destroyed ahead of them.
class Running {
public:
    Running(ReporterOptions options, Dsn dsn) : m_options(std::move(options)), m_dsn(std::move(dsn)) {}

    void start()
    {
        // Comes before the queue and the crash handler, which both work in this folder. A failure
        // is only logged, and the run goes on.
        ensureFolder();
        // Posted first, so crash reports of an earlier run become envelopes ahead of anything
        // captured in this one. The upload after it also sends envelopes that the earlier run left
        // behind.
        m_queue.post([this] {
            convertCrashes();
            upload();
        });
        if (m_options.crashHandler)
            CrashHandler::install(m_options.cacheDirectory, preamble());
        if (m_options.appHangTracking)
            m_hangs = std::make_unique<HangWatch>(
                m_options.appHangThreshold, [this](Seconds threshold, const std::vector<quintptr>& frames) {
                    // The frames are bare addresses in this process, so the modules loaded at this
                    // moment go with them.
                    capture(ReportEvents::hang(threshold, frames, CrashRecord::currentModules(), programPath()));
                });
    }

    // Ends what makes new reports but does not drain the queue; jobs already posted are finished
    // when the last holder lets go of this object.
    void stop()
    {
        m_hangs.reset();
        if (m_options.crashHandler)
            CrashHandler::uninstall();
    }

    void capture(QJsonObject event)
    {
        const QJsonObject base =
            ReportEvents::base("error", m_options.release, m_options.environment, QDateTime::currentDateTimeUtc());
        // Only missing top-level fields are filled in, so the event's own win: a "level" of
        // "warning" from the sink is not replaced by the "error" passed to `base`. Nested objects
        // are not merged.
        for (auto field = base.begin(); field != base.end(); ++field)
            if (!event.contains(field.key()))
                event.insert(field.key(), field.value());
        // Runs on the caller's thread before anything is queued, so only the filtered event
        // reaches the disk. It must therefore bear calls from several threads at once. Unlike a
        // metric, an event cannot be dropped here.
        const QJsonObject filtered = m_options.beforeSend(event);
        m_queue.post([this, filtered] {
            keep(Envelope::ofEvent(filtered, QDateTime::currentDateTimeUtc()));
            upload();
        });
    }

    void metric(ReporterMetric metric)
    {
        metric.timestamp = QDateTime::currentDateTimeUtc();
        // Only metrics with this prefix are tied to a release and an environment, and these two
        // values replace any that the caller gave under the same keys.
        if (metric.name.startsWith("tolvane.")) {
            metric.attributes["sentry.release"] = m_options.release;
            metric.attributes["sentry.environment"] = m_options.environment;
        }
        // Called outside the lock, so a slow filter holds up no other thread. An empty result
        // drops the metric.
        auto filtered = m_options.beforeSendMetric(metric);
        if (!filtered)
            return;
        {
            const std::scoped_lock lock(m_mutex);
            m_metrics.push_back(std::move(*filtered));
        }
        // Metrics that come together, as those of one event do, leave in one envelope.
        m_queue.post([this] {
            std::vector<ReporterMetric> metrics;
            {
                // Held just for the swap, so callers adding metrics never wait for the disk or the
                // network.
                const std::scoped_lock lock(m_mutex);
                metrics.swap(m_metrics);
            }
            // Each metric posts a job, but the first to run takes all that are there. With three
            // metrics added before it runs, it writes one envelope of three, and the other two
            // jobs end here without an upload.
            if (metrics.empty())
                return;
            keep(Envelope::ofMetrics(metrics, QDateTime::currentDateTimeUtc()));
            upload();
        });
    }

    void flush() { m_queue.drain(); }

private:
    void ensureFolder() const
    {
        try {
            Files::makeFolder(m_options.cacheDirectory);
        } catch (const SystemError& error) {
            qCWarning(reporting) << "Cannot keep reports:" << error.description();
        }
    }

    // One "key value" line each for release, environment and program, given to the crash handler
    // at installation. `convertCrashes` reads `program` back from the report, since the process
    // that converts it may run from another path.
    [[nodiscard]] QByteArray preamble() const
    {
        return "release " + m_options.release.toUtf8() + "\nenvironment " + m_options.environment.toUtf8() +
               "\nprogram " + programPath().toUtf8() + '\n';
    }

    void keep(const QByteArray& envelope) const
    {
        // Padded to 15 digits, the milliseconds make names sort by age as plain text:
        // 1700000000000 becomes 001700000000000. The identifier after the dash keeps two envelopes
        // of the same millisecond apart.
        const QString name = QString::number(QDateTime::currentMSecsSinceEpoch()).rightJustified(15, u'0') + u'-' +
                             QUuid::createUuid().toString(QUuid::Id128) + pendingSuffix;
        try {
            AtomicFile file(Files::join(m_options.cacheDirectory, name));
            file.write(envelope);
            file.commit();
        } catch (const SystemError& error) {
            // The report is lost, but the exception stays here, so the job goes on to upload the
            // envelopes that are already stored.
            qCWarning(reporting) << "Cannot keep a report:" << error.description();
        }
        const QStringList pending = Files::namesEndingIn(m_options.cacheDirectory, pendingSuffix);
        // Deletes from the front, where the oldest names stand. With 103 pending, indexes 0 to 2
        // go; with 100 or fewer the signed difference is zero or negative and nothing does.
        for (qsizetype index = 0; index < pending.size() - mostPending; ++index)
            removeQuietly(Files::join(m_options.cacheDirectory, pending[index]));
    }

    static void removeQuietly(const QString& path)
    {
        try {
            Files::remove(path);
        } catch (const SystemError&) {
            // Sent again, at worst.
        }
    }

    void convertCrashes() const
    {
        const QString folder = m_options.cacheDirectory;
        for (const QString& name : Files::namesEndingIn(folder, CrashHandler::crashSuffix)) {
            const QString path = Files::join(folder, name);
            try {
                // A report that does not parse makes no event but is still removed below, or it
                // would be read again at every start.
                if (const auto record = CrashRecord::parse(Files::read(path)))
                    keep(Envelope::ofEvent(
                        m_options.beforeSend(ReportEvents::crash(*record, record->preamble.contains("program")
                                                                              ? record->preamble.at("program")
                                                                              : QString())),
                        QDateTime::currentDateTimeUtc()));
                Files::remove(path);
            } catch (const SystemError&) {
                // Tried again at the next start.
            }
        }
        for (const QString& name : Files::namesEndingIn(folder, ".part"))
            removeQuietly(Files::join(folder, name));
    }

    /// Stops at the first report that the service could not take now; the others would fare no better.
    void upload() const
    {
        HttpSession& session = m_options.session ? *m_options.session : HttpSession::shared();
        for (const QString& name : Files::namesEndingIn(m_options.cacheDirectory, pendingSuffix)) {
            const QString path = Files::join(m_options.cacheDirectory, name);
            try {
                const HttpRequest request{
                    .method = "POST",
                    .url = m_dsn.envelopeUrl,
                    .headers = {{"Content-Type", "application/x-sentry-envelope"},
                                {"X-Sentry-Auth", m_dsn.authorization(Reporter::client)}},
                    .body = Files::read(path),
                };
                // The empty stop token leaves closing the gate as the one way to cancel this
                // request from outside.
                const HttpResponse response = UploadGate::send(session, request, {});
                // A 4xx answer other than 429 would come again for the same bytes, so that
                // envelope is dropped and the loop goes on. A 429 or a 503 keeps the file and ends
                // the round.
                const bool isRefusedForGood =
                    response.status >= 400 && response.status < 500 && response.status != tooManyRequests;
                if (!response.isSuccess() && !isRefusedForGood)
                    return;
                removeQuietly(path);
            } catch (const Error& error) {
                // A closed gate lands here too, as `UploadRefused` on the first envelope, and the
                // files stay for a later upload.
                qCInfo(reporting) << "Reports wait:" << error.description();
                return;
            }
        }
    }

    const ReporterOptions m_options;
    const Dsn m_dsn;
    std::mutex m_mutex;
    // Filtered metrics not yet in an envelope, guarded by `m_mutex`.
    std::vector<ReporterMetric> m_metrics;
    /// Its jobs are done before the rest goes.
    SerialQueue m_queue{"reports"};
    /// Gone before the queue that it captures into.
    std::unique_ptr<HangWatch> m_hangs;
};

std::mutex g_mutex;
// Null while nothing runs; read and replaced only under `g_mutex`.
std::shared_ptr<Running> g_running;

// Hands out a copy of the pointer, so the lock is short and a caller can finish its call even if
// the reporter is closed meanwhile.
std::shared_ptr<Running> running()
{
    const std::scoped_lock lock(g_mutex);
    return g_running;
}

void sendMetric(const QString& name, ReporterMetric::Kind kind, double value, const MetricOptions& options)
{
    if (const auto reporter = running())
        reporter->metric(
            {.name = name, .kind = kind, .value = value, .unit = options.unit, .attributes = options.attributes});
}

} // namespace

void Reporter::start(ReporterOptions options)
{
    // Comes before the key is checked, so a start with a bad key also ends the previous run.
    close();
    const auto dsn = Dsn::parse(options.dsn);
    if (!dsn) {
        qCWarning(reporting) << "The endpoint key for error reports is no address; nothing is reported";
        return;
    }
    auto reporter = std::make_shared<Running>(std::move(options), *dsn);
    // Started before it is published below; until then, captures from other threads find no
    // reporter and are dropped.
    reporter->start();
    const std::scoped_lock lock(g_mutex);
    g_running = std::move(reporter);
}

// Takes the pointer under the lock but stops the instance outside it, so other threads are not
// held up. A second call finds null and does nothing.
void Reporter::close()
{
    std::shared_ptr<Running> reporter;
    {
        const std::scoped_lock lock(g_mutex);
        reporter = std::exchange(g_running, nullptr);
    }
    if (reporter)
        reporter->stop();
}

bool Reporter::isRunning()
{
    return running() != nullptr;
}

void Reporter::capture(const QJsonObject& event)
{
    if (const auto reporter = running())
        reporter->capture(event);
}

// The value travels as a double, which is exact for whole numbers up to 2^53.
void Reporter::count(const QString& name, quint64 value, const MetricOptions& options)
{
    sendMetric(name, ReporterMetric::Kind::count, static_cast<double>(value), options);
}

void Reporter::distribution(const QString& name, double value, const MetricOptions& options)
{
    sendMetric(name, ReporterMetric::Kind::distribution, value, options);
}

void Reporter::flush()
{
    if (const auto reporter = running())
        reporter->flush();
}

} // namespace tolvane
