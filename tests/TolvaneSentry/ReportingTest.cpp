/*
 * Follows diagnostics from the recorded event to the HTTP request and checks that nothing is sent
 * while reporting is off. The first tests take the parts singly: the DSN parser, the envelope
 * format, the process-wide upload gate, the throttling sink, and the controller that starts and
 * closes a backend. The RealReporter tests join the real parts and let a local server play the
 * collector, so that warnings, metrics, resent envelopes and a child's crash can be read as
 * requests. Uploads run apart from the caller, so a test flushes or waits before it counts them.
 */
#include "TolvaneCore/Diagnostics/DiagnosticsController.h"
#include "TolvanePlatform/Base/Files.h"
#include "TolvanePlatform/Reporting/CrashHandler.h"
#include "TolvaneSentry/Dsn.h"
#include "TolvaneSentry/Envelope.h"
#include "TolvaneSentry/SentryDiagnostics.h"
#include "TolvaneSentry/SentrySink.h"
#include "TolvaneSentry/UploadGate.h"
#include "support/Base/Sandbox.h"
#include "support/Base/Testing.h"
#include "support/StandIns/HttpStandIn.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>

#include <atomic>
#include <csignal>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace tolvane {
namespace {

// Matches the address made from RealReporter's DSN, whose path is /42.
const QString envelopePath = "POST /api/42/envelope/";

// Recording this while the sink is open gives two metrics and, until the throttle steps in, one
// warning; the counts in the tests below rest on that.
const DiagnosticsEvent failedStart{
    DiagnosticsEvent::Action{.action = DiagnosticsAction::dictationStart,
                             .result = DiagnosticsResult::failed,
                             .screen = DiagnosticsScreen::overlay,
                             .seconds = 0.5,
                             .code = DiagnosticsCode{.name = DiagnosticsCode::Name::sttHTTP, .number = 503}}};

/// The gate is process-wide, so each test leaves it as the process began: closed.
struct Closing : testing::Test {
    // A destructor runs even when a failed ASSERT leaves the test early.
    ~Closing() override { UploadGate::close(); }
};

TEST(Dsn, GivesTheEnvelopeAddress)
{
    // The last path segment is the project and what precedes it stays in front, so /sub/42 becomes
    // /sub/api/42/envelope/.
    const auto dsn = Dsn::parse("https://abc@reports.example.com/sub/42");
    ASSERT_TRUE(dsn);
    EXPECT_EQ(dsn->envelopeUrl, QUrl("https://reports.example.com/sub/api/42/envelope/"));
    EXPECT_EQ(dsn->authorization("c/1"), "Sentry sentry_version=7, sentry_client=c/1, sentry_key=abc");
    // Plain http is accepted for the loopback address, which the local collector depends on, but
    // refused for a named host in the list below.
    EXPECT_EQ(Dsn::parse("http://abc@127.0.0.1:9000/7")->envelopeUrl, QUrl("http://127.0.0.1:9000/api/7/envelope/"));

    for (const char* bad : {"http://abc@reports.example.com/42", "https://reports.example.com/42",
                            "https://abc@reports.example.com/", "not a key", "file://abc@host/42"})
        EXPECT_FALSE(Dsn::parse(bad)) << bad;
}

TEST(Envelope, HoldsOneItemWithItsLength)
{
    const QJsonObject event{{"event_id", "e1"}, {"level", "warning"}};
    // The envelope header, the item header and the payload each end in a line break, so splitting
    // gives a fourth part.
    const QList<QByteArray> lines = Envelope::ofEvent(event, QDateTime::fromSecsSinceEpoch(0, Qt::UTC)).split('\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(QJsonDocument::fromJson(lines[0]).object()["event_id"], "e1");
    // The length counts the payload's bytes without the line break that follows it.
    EXPECT_EQ(QJsonDocument::fromJson(lines[1]).object()["length"], lines[2].size());
    EXPECT_EQ(QJsonDocument::fromJson(lines[2]).object(), event);

    const QDateTime time = QDateTime::fromSecsSinceEpoch(100, Qt::UTC);
    // A line reads name@unit:value|type, then the attributes after # and the time in seconds after
    // T. A metric without a unit is written as `none`, one without attributes has no # part, and
    // the type is c for a count and d for a distribution.
    EXPECT_EQ(Envelope::metricLines(
                  {{.name = "tolvane.action", .value = 1, .attributes = {{"result", "ok"}}, .timestamp = time},
                   {.name = "tolvane.action.seconds",
                    .kind = ReporterMetric::Kind::distribution,
                    .value = 0.25,
                    .unit = "second",
                    .timestamp = time}}),
              "tolvane.action@none:1|c|#result:ok|T100\ntolvane.action.seconds@second:0.25|d|T100\n");
}

TEST_F(Closing, TheGateRefusesWhileClosedAndCancelsWhenClosing)
{
    HttpStandIn server;
    HttpSession session({});
    server.script("GET /slow", Reply::stall());

    // The refusal comes before any connection is made, as the server's empty list shows.
    EXPECT_TRUE(thrownBy<UploadRefused>([&] { UploadGate::send(session, {.url = server.url("/a")}, {}); }));
    EXPECT_THAT(server.requests(), testing::IsEmpty());

    UploadGate::open();
    // No reply is scripted for /a, so a 404 proves that the request passed the gate and reached
    // the server.
    EXPECT_EQ(UploadGate::send(session, {.url = server.url("/a")}, {}).status, 404);

    std::atomic<bool> refused = false;
    std::jthread upload([&] {
        refused =
            thrownBy<UploadRefused>([&] { UploadGate::send(session, {.url = server.url("/slow")}, {}); }).has_value();
    });
    // Closing has to meet an upload under way. Without this wait the gate might close first and
    // refuse the call at the start, which the check above already covers.
    ASSERT_TRUE(waitFor([&] { return server.requests("GET /slow").size() == 1; }));
    UploadGate::close();
    upload.join();
    // The cancelled caller gets UploadRefused, the same error as one who found the gate closed.
    EXPECT_TRUE(refused);
    // The server still holds the stalled reply, so it is let go before the server is stopped.
    server.release();
    server.stop();
}

TEST(SentrySink, DropsWhileClosedAndThrottlesWarningsButNotMetrics)
{
    std::vector<QJsonObject> warnings;
    std::vector<DiagnosticsMetric> metrics;
    // The sink asks through a callback, so flipping this variable opens the same sink in mid-test.
    bool isOpen = false;
    SentrySink sink({.throttle = std::make_shared<IssueThrottle>(10),
                     .capture = [&](const QJsonObject& warning) { warnings.push_back(warning); },
                     .send = [&](const DiagnosticsMetric& metric) { metrics.push_back(metric); },
                     .isOpen = [&] { return isOpen; }});

    sink.record(failedStart);
    EXPECT_THAT(warnings, testing::IsEmpty());
    EXPECT_THAT(metrics, testing::IsEmpty());

    isOpen = true;
    // Eleven events are one more than the throttle of 10 allows.
    for (int count = 0; count < 11; ++count)
        sink.record(failedStart);
    // The event from before the opening left no trace: had it used up the throttle there would be
    // 9 warnings, and had it been queued there would be 24 metrics instead of 11 × 2 = 22.
    ASSERT_EQ(warnings.size(), 10);
    EXPECT_EQ(metrics.size(), 22);
    const QJsonObject& first = warnings[0];
    EXPECT_EQ(first["message"]["formatted"], "dictation_start failed: stt.http 503 (overlay)");
    EXPECT_EQ(first["level"], "warning");

    // A success brings its two metrics, 22 + 2 = 24, and no warning.
    sink.record(DiagnosticsEvent{
        DiagnosticsEvent::Action{.action = DiagnosticsAction::dictationStart, .result = DiagnosticsResult::ok}});
    EXPECT_EQ(warnings.size(), 10);
    EXPECT_EQ(metrics.size(), 24);
}

/// Stands in for the crash reporter, and counts.
struct CountingBackend : DiagnosticsBackend {
    int starts = 0;
    int closes = 0;

    // Returns no sink, yet the test expects the controller to count as running, so that state must
    // not hang on the sink.
    std::shared_ptr<DiagnosticsSink> start(const DiagnosticsConfig&, const QString&) override
    {
        ++starts;
        return nullptr;
    }
    void close() override { ++closes; }
};

TEST(DiagnosticsController, StartsOnceAndDeletesWhatWasKeptWhenOff)
{
    const QString cache = scratchPath("cache");
    const QString queue = scratchPath("queue");
    const auto makeLeftovers = [&] {
        Files::makeFolder(cache);
        Files::makeFolder(queue);
    };
    const DiagnosticsConfig config{.dsn = "https://k@h/1", .environment = "development", .release = "t@1+1"};
    Diagnostics diagnostics;

    // The second round has no configuration: the same steps must start and close nothing, and
    // still delete the folders.
    for (const auto& configured : {std::optional(config), std::optional<DiagnosticsConfig>()}) {
        auto backend = std::make_shared<CountingBackend>();
        DiagnosticsController controller(configured, backend, diagnostics, KeyboardDiagnosticsQueue(queue), cache);
        makeLeftovers();
        // Nothing has been started yet, so the leftovers go but the backend is not closed.
        controller.apply(false);
        EXPECT_TRUE(Files::isAbsent(cache));
        EXPECT_TRUE(Files::isAbsent(queue));
        EXPECT_EQ(backend->closes, 0);

        controller.apply(true);
        // Repeating the switch must not start a second time; the count below stays at 1.
        controller.apply(true);
        EXPECT_EQ(backend->starts, configured ? 1 : 0);
        EXPECT_EQ(controller.isRunning(), configured.has_value());

        makeLeftovers();
        controller.apply(false);
        EXPECT_EQ(backend->closes, configured ? 1 : 0);
        EXPECT_FALSE(controller.isRunning());
        EXPECT_TRUE(Files::isAbsent(cache));
        // Switching off is not final: a configured controller starts its backend again.
        controller.apply(true);
        EXPECT_EQ(backend->starts, configured ? 2 : 0);
    }
}

struct RealReporter : Closing {
    HttpStandIn collector;
    QString cache = scratchPath("reports");
    Diagnostics diagnostics;
    // Initialising this member calls dsn(), which reads the collector's address, so the collector
    // has to be declared above it.
    DiagnosticsController controller{
        DiagnosticsConfig{.dsn = dsn(), .environment = "development", .release = "tolvane-mac@1.0+7"},
        std::make_shared<SentryDiagnostics>("/opt/tolvane"), diagnostics, KeyboardDiagnosticsQueue(scratchPath("q")),
        cache};

    // The order matters: switching off ends the uploads, release lets stalled replies finish, and
    // then the server can stop. The base class closes the gate afterwards.
    ~RealReporter() override
    {
        controller.apply(false);
        collector.release();
        collector.stop();
    }

    // Puts a user name into the collector's address, because a DSN without a key does not parse.
    [[nodiscard]] QString dsn() const
    {
        QUrl url = collector.url("/42");
        url.setUserName("key");
        return url.toString();
    }
};

TEST_F(RealReporter, SendsProblemsThroughTheFilterAndKeepsWhatFails)
{
    collector.script(envelopePath, Reply::error(503, "busy"));
    controller.apply(true);
    diagnostics.problem(DiagnosticsCode{.name = DiagnosticsCode::Name::noteSaveFailed}, DiagnosticsScreen::noteDetail);
    Reporter::flush();
    ASSERT_EQ(collector.requests(envelopePath).size(), 1);
    EXPECT_EQ(collector.requests()[0].header("x-sentry-auth"),
              "Sentry sentry_version=7, sentry_client=tolvane.reporter/1, sentry_key=key");
    // The 503 leaves the envelope on disk for a later attempt.
    EXPECT_THAT(Files::namesEndingIn(cache, ".envelope"), testing::SizeIs(1));

    collector.script(envelopePath, Reply::json({}), HttpStandIn::always);
    diagnostics.record(failedStart);
    Reporter::flush();
    const auto requests = collector.requests(envelopePath);
    // Index 0 is the attempt that failed, 1 the kept envelope sent again, and 3 the metrics.
    ASSERT_EQ(requests.size(), 4) << "the one kept, the warning and the metrics";
    // The kept envelope goes out byte for byte as before; it is not built anew.
    EXPECT_EQ(requests[1].body, requests[0].body);
    EXPECT_THAT(QString(requests[1].body), HasText("problem: note.save_failed (note_detail)"));
    // The filter adds this setting, so finding it shows that the event went through the filter.
    EXPECT_THAT(QString(requests[1].body), HasText(R"("infer_ip":"never")"));
    EXPECT_THAT(QString(requests[3].body), HasText("tolvane.action@none:1|c|#action:dictation_start"));
    EXPECT_THAT(Files::namesEndingIn(cache, ".envelope"), testing::IsEmpty());
}

TEST_F(RealReporter, SwitchingOffCancelsTheUploadUnderWay)
{
    collector.script(envelopePath, Reply::stall());
    controller.apply(true);
    diagnostics.problem(DiagnosticsCode{}, DiagnosticsScreen::background);
    ASSERT_TRUE(waitFor([&] { return collector.requests(envelopePath).size() == 1; }));

    // Were the upload not called off, switching off would wait for the collector, which waits for the test.
    controller.apply(false);
    EXPECT_TRUE(Files::isAbsent(cache));
    // Recorded after the switch-off, this problem must not reach the collector, whose count stays
    // at 1.
    diagnostics.problem(DiagnosticsCode{}, DiagnosticsScreen::background);
    EXPECT_EQ(collector.requests().size(), 1);
}

TEST_F(RealReporter, SendsACrashAtTheNextStart)
{
    collector.script(envelopePath, Reply::json({}), HttpStandIn::always);
    // The child writes its report before the controller has run, so the folder must exist already.
    Files::makeFolder(cache);
    const pid_t child = fork();
    if (child == 0) {
        // The child claims release 0.9+3 while the controller is set up with 1.0+7, so the check
        // below can tell that the event carries the release that crashed.
        CrashHandler::install(cache, "release tolvane-mac@0.9+3\nenvironment development\nprogram " +
                                         QCoreApplication::applicationFilePath().toUtf8() + '\n');
        raise(SIGILL);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    controller.apply(true);
    Reporter::flush();
    ASSERT_EQ(collector.requests(envelopePath).size(), 1);
    const QList<QByteArray> lines = collector.requests(envelopePath)[0].body.split('\n');
    // The payload is the third line, after the envelope header and the item header.
    const QJsonObject event = QJsonDocument::fromJson(lines.at(2)).object();
    EXPECT_EQ(event["level"], "fatal");
    EXPECT_EQ(event["release"], "tolvane-mac@0.9+3");
    const QJsonObject exception = event["exception"]["values"][0].toObject();
    EXPECT_EQ(exception["type"], "SIGILL");
    EXPECT_EQ(exception["mechanism"]["meta"]["signal"]["number"], SIGILL);
    const QJsonArray frames = exception["stacktrace"]["frames"].toArray();
    // Frames from system libraries may be present too, so one frame in this program is enough; it
    // must be marked as the app's own and have its path cut to the file name.
    EXPECT_TRUE(std::ranges::any_of(frames, [](const QJsonValue& frame) {
        return frame["package"] == Files::name(QCoreApplication::applicationFilePath()) && frame["in_app"] == true;
    }));
    const QJsonArray images = event["debug_meta"]["images"].toArray();
    EXPECT_TRUE(
        std::ranges::any_of(images, [](const QJsonValue& image) { return !image["debug_id"].toString().isEmpty(); }));
    // Once sent, the report is gone from the folder, so the next start has nothing to send twice.
    EXPECT_THAT(Files::list(cache), testing::IsEmpty());
}

} // namespace
} // namespace tolvane
