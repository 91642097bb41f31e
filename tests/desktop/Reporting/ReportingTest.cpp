/*
 * Runs the real program against a local HTTP server that plays both the collector of its reports
 * and the feed of its updates. configure() writes an Info.json that points there and must come
 * before the launch. The tests then provoke errors, crashes and dictations, and compare what
 * reached the server with what /proc and the cache folder show of the program. The collector is
 * declared before the Application, so it is destroyed after it and outlives the program's last
 * requests.
 */
#include "TolvaneCore/Storage/TolvanePaths.h"
#include "TolvanePlatform/Base/Files.h"
#include "support/Application/AccessibleProgram.h"
#include "support/Application/Application.h"
#include "support/Base/Sandbox.h"
#include "support/StandIns/HttpStandIn.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSysInfo>

#include <csignal>

#include <pwd.h>
#include <unistd.h>

namespace tolvane {
namespace {

const QString sentence = "We meet at the studio on Friday.";
// The 42 is the project that configure() puts at the end of the endpoint's address. The two must
// agree, or no report is found under this path.
const QString envelopePath = "POST /api/42/envelope/";
const QString promptTitle = "A new version of Tolvane is available";

/// Where the program sends its reports and reads its update feed.
struct Collector : HttpStandIn {
    Collector() { script(envelopePath, Reply::json({}), always); }
    // Stopped here and not left to the base class, whose destructor runs when feed is already gone
    // and answer() no longer leads to this class.
    ~Collector() override { stop(); }

    /// The events of every envelope so far, oldest first; metrics are left out. An upload cut short by the end of
    /// the program is made again at its next start, and the service knows the second by its id.
    [[nodiscard]] std::vector<QJsonObject> events() const
    {
        std::vector<QJsonObject> found;
        // Ids are gathered across all envelopes, so an event that was uploaded twice counts once.
        std::set<QString> ids;
        for (const Received& request : requests(envelopePath)) {
            const QList<QByteArray> lines = request.body.split('\n');
            // An envelope is one header line, then pairs of an item's header and its content. A
            // body with one item and a closing line break splits into four pieces, the last one
            // empty: the loop reads pieces 1 and 2, then stops at 3, as 3 + 1 is not less than 4.
            for (qsizetype line = 1; line + 1 < lines.size(); line += 2) {
                const QJsonObject event = QJsonDocument::fromJson(lines[line + 1]).object();
                if (QJsonDocument::fromJson(lines[line])["type"] == "event" &&
                    ids.insert(event["event_id"].toString()).second)
                    found.push_back(event);
            }
        }
        return found;
    }

    /// The feed's answer, also to a request that stalled.
    std::optional<Reply> feed;

    // Bodies and paths of all requests, the feed's among them, so that a search for private text
    // also covers what an address might give away.
    [[nodiscard]] QByteArray everything() const
    {
        QByteArray all;
        for (const Received& request : requests())
            all += request.body + '\n' + request.path.toUtf8() + '\n';
        return all;
    }

protected:
    // Once feed is set, it goes before any script for that path. Other requests, and all of them
    // while feed is empty, are answered by the scripts.
    Reply answer(const Received& request) override
    {
        return feed && request.matches("GET /feed.json") ? *feed : HttpStandIn::answer(request);
    }
};

/// An "Info.json" in place of the program's own, naming perhaps an endpoint for reports and a feed.
void configure(const std::optional<QUrl>& endpoint, const std::optional<QUrl>& feed = std::nullopt)
{
    const QString folder = scratchPath("resources");
    Files::makeFolder(folder);
    QJsonObject info{{"CFBundleShortVersionString", "1.0.0"}, {"CFBundleVersion", "7"}};
    // Without an endpoint the key is left out altogether, not written as an empty text; the feed
    // is treated alike.
    if (endpoint)
        info["TolvaneSentryDSN"] = endpoint->toString();
    if (feed)
        info["TolvaneUpdateFeed"] = feed->toString();
    Files::write(Files::join(folder, "Info.json"), QJsonDocument(info).toJson());
    // The program reads its resources from this folder if the variable is set before it starts.
    qputenv("TOLVANE_RESOURCES", folder.toUtf8());
}

/// With our collector as the endpoint.
void configure(const Collector& collector, const std::optional<QUrl>& feed = std::nullopt)
{
    QUrl dsn = collector.url("/42");
    // A DSN carries its public key as the user name, in front of the host, and its project as the
    // path.
    dsn.setUserName("publickey");
    configure(dsn, feed);
}

/// What of the reporter runs in the program, as its process shows it.
struct Watching {
    // All three are false by default, so a plain Watching() stands for a program in which nothing
    // of the reporter runs.
    bool catchesCrashes = false;
    bool watchesItsLoop = false;
    bool keepsReports = false;

    // Tests compare all three at once, and the operator below lets a failed comparison print them
    // in words.
    bool operator==(const Watching&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Watching& watching)
    {
        return out << "crashes " << watching.catchesCrashes << ", loop " << watching.watchesItsLoop << ", reports "
                   << watching.keepsReports;
    }
};

/// Empty for a thread that has ended meanwhile.
QString procText(const QString& path)
{
    QFile file(path);
    // Trimmed because /proc ends a thread's name with a line break, which would spoil the exact
    // comparison in watchingIn().
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()).trimmed() : QString();
}

// Looks from outside, with no help from the program: the signals it handles are in its status
// file, and its helper threads are known by their names.
Watching watchingIn(qint64 pid)
{
    const QString process = "/proc/" + QString::number(pid);
    const auto caught = QRegularExpression("SigCgt:\\s*([0-9a-f]+)").match(procText(process + "/status"));
    QStringList threads;
    for (const QString& task : Files::list(process + "/task"))
        threads.append(procText(process + "/task/" + task + "/comm"));
    // SigCgt is a hexadecimal mask in which signal n has bit n - 1. SIGSEGV is 11, so the mask is
    // shifted by 10: 400 gives 1, caught, and 200 gives 0. If the line was not found, the empty
    // text converts to 0 and counts as not caught.
    return {
        .catchesCrashes = ((caught.captured(1).toULongLong(nullptr, 16) >> (SIGSEGV - 1)) & 1) != 0,
        .watchesItsLoop = threads.contains("hang watch"),
        .keepsReports = threads.contains("reports"),
    };
}

QString exceptionTypeOf(const QJsonObject& event)
{
    // A missing level yields an undefined value and in the end an empty text, so an event of
    // another form fails the comparison and does not break the test.
    return event["exception"]["values"][0]["type"].toString();
}

QString cacheFolder()
{
    return Files::join(Sandbox::home(), ".cache/com.tolvane.diagnostics");
}

TEST(RealReports, EachTestKindGivesOneReportAndNoneHoldsPrivateText)
{
    Collector collector;
    configure(collector);
    Application app;
    app.launch();
    EXPECT_EQ(watchingIn(app.pid()), (Watching{true, true, true}));
    // A real dictation comes first, so that the program has handled the sentence and the keys
    // which the end of the test looks for in its reports.
    app.dictate(sentence);
    ASSERT_TRUE(waitFor([] { return !Application::history().empty(); }));
    EXPECT_EQ(app.quit(), 0);

    struct Case {
        QString kind;
        /// What the report says, and whether it comes only after the program has died and started again.
        QString level;
        // Empty for a report that carries a message in place of an exception.
        QString type;
        bool isFatal;
    };
    const std::vector<Case> cases{
        {"error", "warning", {}, false},
        {"hang", "error", "App Hanging", false},
        {"crash", "fatal", "SIGABRT", true},
        {"nsexception", "fatal", "InternalInconsistencyException", true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.kind.toStdString());
        // The collector keeps its requests over the whole loop, so each case counts from here: the
        // second starts at 1 and has to end at 2.
        const size_t before = collector.events().size();
        app.start({"-TolvaneDiagnosticsTest", test.kind});
        // A dying program sends nothing; its report waits on disk until the next start, which is
        // made without the test switch so that it does not crash again.
        if (test.isFatal) {
            EXPECT_EQ(app.waitForExit(), -1);
            EXPECT_EQ(collector.events().size(), before);
            app.start();
        }
        ASSERT_TRUE(waitFor([&] { return collector.events().size() > before; }));
        // The report can arrive before the start is complete, so that is awaited before quitting.
        app.awaitLog("Tolvane started");
        EXPECT_EQ(app.quit(), 0);
        // Counted again after the end of the program, to catch a second report sent late.
        ASSERT_EQ(collector.events().size(), before + 1);
        const QJsonObject event = collector.events().back();
        EXPECT_EQ(event["level"], test.level);
        EXPECT_EQ(event["release"], "tolvane-mac@1.0.0+7");
        if (test.type.isEmpty())
            EXPECT_EQ(event["message"]["formatted"], "problem: other (background)");
        else
            EXPECT_EQ(exceptionTypeOf(event), test.type);
    }

    const QByteArray sent = collector.everything();
    const passwd* user = getpwuid(getuid());
    for (const QString& secret :
         {sentence, QString(AssemblyAIStandIn::key), QString(AnthropicStandIn::key), QString(GroqStandIn::key),
          Sandbox::home(), QString(user->pw_name), QSysInfo::machineHostName(), QString("/home/")})
        EXPECT_FALSE(sent.contains(secret.toUtf8())) << secret;
    // Shows that data about the dictation did go out, without which the absence of private text
    // would prove little.
    EXPECT_TRUE(sent.contains("tolvane.action")) << "the dictation's metrics";
}

TEST(RealReports, SwitchedOffTheySendNothingAndLeaveNothing)
{
    Collector collector;
    configure(collector);
    Application app;
    app.settings.sendErrorReports = false;
    // Leftovers as from an earlier run with reports switched on: a waiting envelope and a queue
    // folder. Both must be gone after the launch.
    Files::makeFolder(cacheFolder());
    Files::write(Files::join(cacheFolder(), "000000000000001-left.envelope"), "{}\n");
    const QString queue = TolvanePaths::file("diagnostics-queue");
    Files::makeFolder(queue);

    app.launch({"-TolvaneDiagnosticsTest", "error"});
    // Nothing runs, even though the launch asks for a test error.
    EXPECT_EQ(watchingIn(app.pid()), Watching());
    EXPECT_TRUE(Files::isAbsent(cacheFolder()));
    EXPECT_TRUE(Files::isAbsent(queue));
    app.dictate(sentence);
    ASSERT_TRUE(waitFor([] { return !Application::history().empty(); }));
    EXPECT_EQ(app.quit(), 0);
    // No request of any kind, not just no envelope, and that after a whole dictation.
    EXPECT_THAT(collector.requests(), testing::IsEmpty());
}

TEST(RealReports, SwitchingOffCallsOffTheUploadUnderWayAndDeletesWhatWaits)
{
    AccessibleProgram::prepareEnvironment();
    Collector collector;
    // Takes away the constructor's standing answer, so that uploads hang and one is still under
    // way when the switch is turned.
    collector.clearScripts();
    collector.script(envelopePath, Reply::stall(), HttpStandIn::always);
    configure(collector);
    Application app;
    app.launch({"--open-settings", "general"});
    const AccessibleProgram settings(app.pid());
    settings.awaitShowing("Settings");
    // The launch's own measurement is on its way, and waits for the collector.
    ASSERT_TRUE(waitFor([&] { return collector.requests(envelopePath).size() == 1; }));
    ASSERT_TRUE(Files::exists(cacheFolder()));

    settings.click("Send error reports");
    // Not left to time out, which would also end it, and hold the program up until then.
    app.awaitLog("Reports wait: \"Error reports are switched off\"");
    ASSERT_TRUE(waitFor([] { return Files::isAbsent(cacheFolder()); }));
    EXPECT_FALSE(TolvaneSettings::load().sendErrorReports);
    EXPECT_EQ(watchingIn(app.pid()), Watching());
    // Let go only after the cancellation has been seen, so an answer from the collector cannot be
    // what ended the upload.
    collector.release();

    app.dictate(sentence);
    ASSERT_TRUE(waitFor([] { return !Application::history().empty(); }));
    EXPECT_EQ(app.quit(), 0);
    // Still the one upload from before: the dictation after the switch added none.
    EXPECT_EQ(collector.requests(envelopePath).size(), 1);
    EXPECT_TRUE(Files::isAbsent(cacheFolder()));
}

TEST(RealUpdates, OneFoundWhileDictatingIsShownOnceIdle)
{
    Collector collector;
    collector.feed = Reply::json({{"version", "2.0.0"}, {"page", "https://tolvane.invalid/download"}});
    // Held back so that the test decides when the answer comes, here in the middle of a dictation.
    collector.script("GET /feed.json", Reply::stall());
    configure(collector, collector.url("/feed.json"));
    Application app;
    app.launch();
    ASSERT_TRUE(waitFor([&] { return !collector.requests("GET /feed.json").empty(); }));

    app.keys->down(ScanCode::rightAlt);
    app.speak(sentence);
    // Right Alt is still down, so the news of the version arrives while the program is busy. The
    // log line proves that it has arrived before the prompt's absence is checked.
    collector.release();
    app.awaitLog("Version 2.0.0 is available");
    EXPECT_FALSE(app.findWindow(promptTitle));
    app.keys->up(ScanCode::rightAlt);

    ASSERT_TRUE(waitFor([] { return !Application::history().empty(); }));
    app.awaitWindow(promptTitle);
    app.savePicture("update-prompt");
    // The request that was held back and one more.
    EXPECT_EQ(collector.requests("GET /feed.json").size(), 2);
    EXPECT_EQ(app.quit(), 0);
}

TEST(RealUpdates, ABuildThatNamesNeitherEndpointNorFeedWatchesNothingAndSaysItHasNoUpdateSource)
{
    // Still needed with nothing to name, as otherwise the Info.json of the program itself would
    // apply.
    configure(std::nullopt);
    Application app;
    app.launch();
    EXPECT_EQ(watchingIn(app.pid()), Watching());
    app.tray->choose("Check for Updates…");
    app.awaitWindow("No update source");
    app.savePicture("no-update-source");
    EXPECT_EQ(app.quit(), 0);
}

} // namespace
} // namespace tolvane
