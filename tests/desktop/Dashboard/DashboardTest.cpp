/*
 * Looks at the dashboard from outside, finding and clicking its controls through the accessibility
 * tree and typing with xdotool. The fixture brings the program to the point where a dictation is
 * in an editor and listed in the history, and its tests insert that dictation again. The other
 * tests start their own program, either launched in full or as a preview. In all of them the
 * accessibility environment is prepared before the Application is built.
 */
#include "TolvanePlatform/Base/Clock.h"
#include "support/Application/AccessibleProgram.h"
#include "support/Application/Application.h"
#include "support/Targets/Mousepad.h"
#include "support/Targets/UserClipboard.h"

namespace tolvane {
namespace {

/// The program, with a dictation that it typed into an editor, and its history showing in the dashboard.
class DictationInHistory : public testing::Test {
protected:
    // Runs before the fixture's members are constructed. In SetUp() it would be too late, as the
    // Application already exists there.
    static void SetUpTestSuite() { AccessibleProgram::prepareEnvironment(); }

    void SetUp() override
    {
        app.launch();
        editor.emplace();
        // The editor has to be in front for the dictation, and the history is opened only after
        // that, which leaves the editor as the application that was last in front.
        app.dictate(sentence);
        ASSERT_TRUE(waitFor([&] { return editor->text() == sentence; })) << editor->text();
        app.tray->choose("History");
        dashboard.emplace(app.pid());
        dashboard->awaitShowing("Insert again");
    }

    const QString sentence = "We meet at the studio on Friday.";
    Application app;
    // Both are optional because they have to wait for the launch: the editor opens after it, and
    // the dashboard is found by the process id of the running program.
    std::optional<Mousepad> editor;
    std::optional<AccessibleProgram> dashboard;
};

using InsertAgain = DictationInHistory;

TEST_F(InsertAgain, TypesTheDictationIntoTheApplicationThatWasInFront)
{
    dashboard->click("Insert again");
    // The caret stands behind the first copy, so the second one follows it directly.
    EXPECT_TRUE(waitFor([&] { return editor->text() == sentence + sentence; })) << editor->text();
    EXPECT_EQ(app.quit(), 0);
}

TEST_F(InsertAgain, CopiesForAFrozenApplicationAndTheMenuOpensMeanwhile)
{
    // A frozen application holds each ping for one and a half seconds, and an idle program answers in milliseconds.
    constexpr Seconds slowestAnswer = 1s;

    editor->freeze();
    dashboard->click("Insert again");

    // The click may wait behind the first menu, so the menu is opened again and again until the text is there.
    Seconds slowest{};
    // Each round opens the menu and keeps the longest time so far. One opening held up by a ping
    // takes 1.5 seconds and fails the limit of 1, however quick the others are. The clipboard is
    // where the text goes when the editor can't take it.
    const bool copied = waitFor([&] {
        const Seconds asked = Clock::system().uptime();
        std::ignore = app.tray->menu();
        slowest = std::max(slowest, Clock::system().uptime() - asked);
        return UserClipboard::contents() == sentence;
    });
    EXPECT_TRUE(copied);
    EXPECT_LT(slowest.count(), slowestAnswer.count()) << "seconds that the menu took to open";
    EXPECT_EQ(app.quit(), 0);
}

TEST(RealDashboard, ItsFieldsAnswerTheEditKeys)
{
    AccessibleProgram::prepareEnvironment();
    Application app;
    app.launch({"--open-settings", "account"});
    const AccessibleProgram dashboard(app.pid());
    const auto key = [](const QString& name) { outputOf("xdotool", {"key", name}); };

    // The clipboard carries over from one field to the next: the second round starts with "oneone"
    // on it, and the cut has to replace that with "one".
    for (const QString field : {"Invite code", "Search"}) {
        SCOPED_TRACE(field.toStdString());
        dashboard.click(field);
        outputOf("xdotool", {"type", "--delay", "15", "one"});
        ASSERT_TRUE(waitFor([&] { return dashboard.text(field) == "one"; })) << dashboard.text(field);
        key("ctrl+a");
        key("ctrl+x");
        EXPECT_TRUE(waitFor([&] { return dashboard.text(field).isEmpty() && UserClipboard::contents() == "one"; }));
        key("ctrl+z");
        EXPECT_TRUE(waitFor([&] { return dashboard.text(field) == "one"; })) << "undo";
        key("ctrl+shift+z");
        EXPECT_TRUE(waitFor([&] { return dashboard.text(field).isEmpty(); })) << "redo";
        key("ctrl+z");
        // Undoing a cut may bring the text back selected, and a paste would then replace it. End
        // drops the selection and puts the caret last, so "one" becomes "oneone".
        key("End");
        key("ctrl+v");
        EXPECT_TRUE(waitFor([&] { return dashboard.text(field) == "oneone"; })) << "paste";
        key("ctrl+a");
        key("ctrl+c");
        EXPECT_TRUE(waitFor([&] { return UserClipboard::contents() == "oneone"; })) << "copy";
    }
    EXPECT_EQ(app.quit(), 0);
}

TEST(DashboardPreview, StartsAMeetingAndOffersNoInsertingWithoutADictationController)
{
    AccessibleProgram::prepareEnvironment();
    Application app({.tray = false, .keyring = false});
    app.preview({"dictations"});
    const AccessibleProgram dashboard(app.pid());
    // "Insert again" counts as absent only once the list of dictations is showing, hence the wait
    // for its neighbour.
    dashboard.awaitShowing("Copy");
    EXPECT_FALSE(dashboard.shows("Insert again"));

    dashboard.click("Start meeting");
    app.awaitWindow("Meeting notes");
    EXPECT_TRUE(app.isRunning());
    EXPECT_EQ(app.quit(), 0);
}

} // namespace
} // namespace tolvane
