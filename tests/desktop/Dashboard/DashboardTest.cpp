#include "support/Application/AccessibleProgram.h"
#include "support/Application/Application.h"
#include "support/Targets/Mousepad.h"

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
