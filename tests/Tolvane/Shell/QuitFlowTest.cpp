/*
 * Drives the quit flow against a real application state: with nothing importing it grants the quit
 * at once, otherwise it asks first. The fixture stores a key, builds the state, the windows and
 * the flow on top of each other, and counts the grants. A download that never finishes keeps an
 * import running while the alert is answered both ways.
 */
#include "Tolvane/Shell/QuitFlow.h"

#include "Tolvane/Dashboard/Model/DashboardModel.h"
#include "Tolvane/Shell/Windows.h"
#include "TolvanePlatform/Base/Background.h"
#include "TolvanePlatform/Base/Files.h"
#include "support/Base/Sandbox.h"
#include "support/Base/TestClock.h"
#include "support/Base/Testing.h"
#include "support/Desktop/PrivateDesktop.h"
#include "support/Import/Recordings.h"
#include "support/StandIns/StandIns.h"
#include "support/Widgets/Widgets.h"

#include <QApplication>

namespace tolvane {
namespace {

class QuitFlowTest : public testing::Test {
protected:
    QuitFlowTest()
    {
        // The settings are edited only after the initial key read has ended, so that the two do
        // not overlap.
        EXPECT_TRUE(waitFor([&] { return !state.readingKeys(); }));
        state.editSettings([](TolvaneSettings& settings) { settings.useOwnKeys = true; });
        QObject::connect(&quitFlow, &QuitFlow::granted, [this] { ++grants; });
    }

    // Background work ends here, before the members it may use are destroyed.
    ~QuitFlowTest() override { stopBackgroundWork(30s); }

    /// The alert's window, once it shows `choice`.
    QWidget* alertWith(const QString& choice)
    {
        // Stays null if no such window shows up in time, because a failed EXPECT does not leave
        // the function.
        QWidget* found = nullptr;
        EXPECT_TRUE(waitFor([&] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (window->isVisible() && Widgets::shows(*window, choice))
                    found = window;
            }
            return found != nullptr;
        }));
        return found;
    }

    // Declared ahead of `state`, so the keyring runs and holds the key before the state first
    // reads it.
    struct Keyring {
        Keyring()
        {
            desktop.startKeyring();
            EXPECT_TRUE(KeychainKeyStore("com.tolvane.mac").set(AssemblyAIStandIn::key, APIKeyName::assemblyAI));
        }
        PrivateDesktop desktop;
    } keyring;
    StandIns services;
    HttpStandIn server;
    TestClock clock;
    AppState state{clock};
    Windows windows{state};
    QuitFlow quitFlow{windows};
    EpisodeQueue& queue = windows.dashboard().episodes();
    int grants = 0;
};

TEST_F(QuitFlowTest, QuitsAtOnceWhenNothingIsImported)
{
    quitFlow.request();
    EXPECT_TRUE(waitFor([&] { return grants == 1; }));
}

TEST_F(QuitFlowTest, AsksBeforeAnImportIsLostAndStopsItWhenTheUserQuits)
{
    // The stalled reply keeps the import busy for as long as the alert is open.
    server.script("GET /slow.mp3", Reply::stall());
    queue.add(*EpisodeLink::parse(server.url("/slow.mp3").toString()), "Slow", SummaryTemplate::general(),
              SummaryLength::short_, "en");
    ASSERT_TRUE(waitFor([&] { return !server.requests().empty(); }));

    quitFlow.request();
    QWidget* alert = alertWith("An episode is still importing");
    ASSERT_TRUE(alert);
    EXPECT_TRUE(Widgets::shows(*alert, "Quitting now loses this import."));
    Widgets::savePicture(*alert, "quit-alert");
    Widgets::click(*alert, "Keep working");
    // Lets a grant that was wrongly queued arrive before the count is compared with 0.
    processEvents();
    EXPECT_EQ(grants, 0);
    EXPECT_TRUE(queue.isBusy());

    // Declining leaves nothing behind: a second request asks again.
    quitFlow.request();
    Widgets::click(*alertWith("Quit"), "Quit");
    EXPECT_TRUE(waitFor([&] { return grants == 1; }));
    // The stopped import stays in the queue with its message instead of vanishing.
    EXPECT_EQ(queue.items().at(0).state.message, "Stopped.");
    server.release();
}

} // namespace
} // namespace tolvane
