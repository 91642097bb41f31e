#include "support/Application/AccessibleProgram.h"
#include "support/Application/Application.h"
#include "support/Targets/Mousepad.h"
#include "support/Targets/UserClipboard.h"

namespace tolvane {
namespace {

TEST(RealDashboard, InsertAgainTypesTheDictationIntoTheApplicationThatWasInFront)
{
    AccessibleProgram::prepareEnvironment();
    const QString sentence = "We meet at the studio on Friday.";
    Application app;
    app.launch();
    const Mousepad editor;
    app.dictate(sentence);
    ASSERT_TRUE(waitFor([&] { return editor.text() == sentence; })) << editor.text();

    app.tray->choose("History");
    const AccessibleProgram dashboard(app.pid());
    dashboard.click("Insert again");
    EXPECT_TRUE(waitFor([&] { return editor.text() == sentence + sentence; })) << editor.text();
    EXPECT_EQ(app.quit(), 0);
}

TEST(RealDashboard, ItsFieldsAnswerTheEditKeys)
{
    AccessibleProgram::prepareEnvironment();
    Application app;
    app.launch({"--open-settings", "account"});
    const AccessibleProgram dashboard(app.pid());
    const auto key = [](const QString& name) { outputOf("xdotool", {"key", name}); };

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
    dashboard.awaitShowing("Copy");
    EXPECT_FALSE(dashboard.shows("Insert again"));

    dashboard.click("Start meeting");
    app.awaitWindow("Meeting notes");
    EXPECT_TRUE(app.isRunning());
    EXPECT_EQ(app.quit(), 0);
}

} // namespace
} // namespace tolvane
