/*
 * Runs the update check against a scripted feed and a hand-moved clock, and judges it by the title
 * of the window on screen and the number of feed requests. A check asked for by the user reports
 * every outcome, while a scheduled one stays quiet when it finds nothing. An update found while
 * the application is busy is held, and shown only once it has been idle for the settling time.
 */
#include "Tolvane/Shell/Updater.h"

#include "support/Base/TestClock.h"
#include "support/StandIns/HttpStandIn.h"
#include "support/Widgets/Widgets.h"

#include <QApplication>

namespace tolvane {
namespace {

const QString offer = UpdateController::promptTitle;

// Untitled and hidden windows are skipped. With several titled ones the first wins, so tests close
// their windows before expecting another.
std::optional<QString> shownWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && !window->windowTitle().isEmpty())
            return window->windowTitle();
    return std::nullopt;
}

struct UpdaterTest : testing::Test {
    HttpStandIn feed;
    TestClock clock;
    bool busy = false;

    // Top-level windows belong to the whole process, so one left open would be taken for the next
    // test's.
    ~UpdaterTest() override
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            window->close();
        feed.stop();
    }

    void offerVersion(const QString& version, int times = HttpStandIn::always)
    {
        feed.script("GET /feed", Reply::json({{"version", version}, {"page", "https://tolvane.invalid/get"}}), times);
    }

    [[nodiscard]] size_t checks() const { return feed.requests("GET /feed").size(); }

    std::unique_ptr<Updater> makeUpdater()
    {
        // The updater asks for `busy` through the fixture each time, so a test can change it
        // later; the updater must not outlive the fixture.
        return std::make_unique<Updater>(feed.url("/feed"), "1.0", clock, [this] { return busy; });
    }
};

TEST_F(UpdaterTest, AskedByTheUserItTellsWhatItFound)
{
    struct Case {
        std::optional<Reply> reply;
        QString shown;
    };
    const std::vector<Case> cases{
        {Reply::json({{"version", "1.0"}, {"page", "https://tolvane.invalid/get"}}), "Tolvane is up to date"},
        {Reply::error(500, "down"), "The update check failed"},
        {Reply::json({{"version", "1.1"}, {"page", "https://tolvane.invalid/get"}}), offer},
    };
    for (const Case& test : cases) {
        // Scripts here answer without limit, so the previous case's is removed first.
        feed.clearScripts();
        feed.script("GET /feed", *test.reply, HttpStandIn::always);
        UpdateController controller(feed.url("/feed"), "1.0", clock, {[](const UpdateOffer&) { return true; }});
        controller.checkForUpdates();
        EXPECT_TRUE(waitFor([&] { return shownWindow() == test.shown; })) << test.shown;
        for (QWidget* window : QApplication::topLevelWidgets())
            window->close();
    }

    UpdateController none(std::nullopt, "1.0", clock, {});
    none.start();
    EXPECT_EQ(clock.pendingCalls(), 0) << "without a feed nothing is scheduled";
    none.checkForUpdates();
    EXPECT_EQ(shownWindow(), "No update source");
    // One request per case, three in all: the controller without a feed sent none.
    EXPECT_EQ(checks(), cases.size());
}

TEST_F(UpdaterTest, ChecksAtStartAndDaily)
{
    offerVersion("1.0");
    const auto updater = makeUpdater();
    ASSERT_TRUE(waitFor([&] { return !updater->controller().isChecking(); }));
    EXPECT_EQ(checks(), 1);
    // The one pending call is the next daily check, due after 23 h + 1 h.
    EXPECT_EQ(clock.pendingCalls(), 1);
    clock.advance(23h);
    EXPECT_FALSE(updater->controller().isChecking());
    clock.advance(1h);
    EXPECT_TRUE(updater->controller().isChecking());
    EXPECT_TRUE(waitFor([&] { return !updater->controller().isChecking(); }));
    EXPECT_EQ(checks(), 2);
    EXPECT_EQ(shownWindow(), std::nullopt) << "a scheduled check keeps quiet about finding nothing";
}

TEST_F(UpdaterTest, AnUpdateFoundWhileBusyWaitsUntilIdleForAMoment)
{
    offerVersion("2.0");
    busy = true;
    const auto updater = makeUpdater();
    ASSERT_TRUE(waitFor([&] { return updater->gate().phase() == UpdatePromptGate::Phase::held; }));
    EXPECT_EQ(shownWindow(), std::nullopt);

    busy = false;
    updater->becameIdle();
    updater->becameIdle();
    clock.advance(1.4s);
    updater->becameIdle();
    // Reporting idleness, even three times, does not by itself ask the feed again.
    EXPECT_EQ(checks(), 1);
    busy = true;
    // 1.4 s + 0.1 s brings the clock to 1.5 s after the first idle report, with the application
    // busy again.
    clock.advance(0.1s);
    EXPECT_EQ(updater->gate().phase(), UpdatePromptGate::Phase::held) << "busy again at the end of the wait";

    busy = false;
    updater->becameIdle();
    clock.advance(Updater::settlingTime);
    EXPECT_TRUE(waitFor([&] { return shownWindow() == offer; }));
    // The second request shows that the feed is asked once more before a held update is offered.
    EXPECT_EQ(checks(), 2);
    EXPECT_EQ(updater->gate().phase(), UpdatePromptGate::Phase::none);
}

TEST_F(UpdaterTest, AnUpdateFoundWhileIdleIsShownAtOnce)
{
    offerVersion("2.0");
    const auto updater = makeUpdater();
    EXPECT_TRUE(waitFor([&] { return shownWindow() == offer; }));
    updater->becameIdle();
    clock.advance(Updater::settlingTime);
    // The update was already shown, so a later idle spell neither holds nor checks anything.
    EXPECT_EQ(checks(), 1);
}

} // namespace
} // namespace tolvane
