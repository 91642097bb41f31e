/*
 * Drives the dashboard window with clicks, typed text and key presses, then checks both what the
 * window shows and what the shared model holds. The tests put notes, dictations and settings into
 * the state, open a section, and then look at the frame around the page: search, badges,
 * highlight, footer and sidebar. Results that arrive later are awaited with comesToShow or
 * waitFor, while animation is stepped by advancing the clock.
 */
#include "DashboardFixture.h"
#include "Tolvane/Dashboard/Sidebar/GlassSidebar.h"
#include "Tolvane/Dashboard/Sidebar/SelectedShape.h"
#include "Tolvane/Design/Geometry/SidebarLayout.h"

namespace tolvane {
namespace {

using namespace testing;
using FrameTest = DashboardFixture;

TEST_F(FrameTest, SearchReplacesThePageUntilASectionIsChosen)
{
    add(planning());
    addDictation("Ședința de mâine");
    addDictation("Something else");
    state.setDictionary({{{.term = "Sedinta SRL"}}});
    open(DashboardSection::dictionary);
    Widgets::pick(window, "Dictionary", "Snippets");

    // A query of spaces alone counts as no search, so the Snippets page stays up.
    type("Search", "   ");
    EXPECT_TRUE(shows("New phrase"));
    // The plain letters must also find "Ședința", so matching ignores case and diacritics.
    type("Search", "sedinta");
    ASSERT_TRUE(comesToShow("Planning"));
    EXPECT_THAT(Widgets::texts(window),
                AllOf(Contains("Ședința de mâine"), Contains("Sedinta SRL"), Not(Contains("Something else"))));
    Widgets::savePicture(window, "search");
    type("Search", "nowhere");
    EXPECT_TRUE(comesToShow("Nothing found"));

    // The section is already selected, yet choosing it again must still end the search and empty
    // the field.
    click("Dictionary");
    EXPECT_EQ(Widgets::find<QLineEdit>(window, "Search").text(), "");
    EXPECT_TRUE(shows("New word"));
}

TEST_F(FrameTest, BadgesAndTheMeetingButtonFollowTheApplication)
{
    open(DashboardSection::home);
    EXPECT_EQ(badge("Dictations"), "0");
    add(planning());
    addDictation("Hello");
    state.setDictionary({{{.term = "One"}, {.term = "Two"}}});
    // Home and Settings carry no badge at all, unlike an empty section, which shows "0". Templates
    // counts 6 although the test added none.
    EXPECT_THAT((QStringList{badge("Home"), badge("Meetings"), badge("Dictations"), badge("Dictionary"),
                             badge("Templates"), badge("Settings")}),
                ElementsAre("", "1", "1", "2", "6", ""));

    // Both labels of the button send the same request, so one click before and one during the
    // recording make 2.
    click("Start meeting");
    recorder.showPreview("recording");
    Widgets::savePicture(window, "meeting-button-recording");
    click("Show meeting");
    EXPECT_EQ(meetingRequests, 2);
}

TEST_F(FrameTest, TheArrowKeysMoveTheSelectionAndTheRingShowsOnlyForTheKeyboard)
{
    open(DashboardSection::home);
    const auto& rows = Widgets::find<SidebarRows>(window, "Sidebar");
    // Focus starts just before the rows, so a single Tab enters them from the keyboard.
    Widgets::find(window, "Collapse sidebar").setFocus();
    press(Qt::Key_Tab);
    EXPECT_TRUE(rows.showsRing());

    model.setQuery("studio");
    // Home is the first row, so Up cannot move the selection, but it still clears the query.
    press(Qt::Key_Up);
    EXPECT_EQ(model.section(), DashboardSection::home);
    EXPECT_EQ(model.query(), "");
    press(Qt::Key_Down);
    EXPECT_EQ(model.section(), DashboardSection::meetings);

    click("Templates");
    EXPECT_FALSE(rows.showsRing());
    // Left selects nothing new; it only tells the rows that the keyboard is in use again.
    press(Qt::Key_Left);
    EXPECT_TRUE(rows.showsRing());
    EXPECT_EQ(model.section(), DashboardSection::templates);
}

TEST_F(FrameTest, TheHighlightStretchesOnItsWayAndThenRests)
{
    DisplayOptions::force(DisplayOptions{});
    open(DashboardSection::home);
    const auto* highlight = window.findChild<SelectedShape*>();
    click("Meetings");
    clock.advance(0.5s);
    click("Templates");
    clock.advance(0.1s);
    // Times count from the second click: stretched beyond 60 at 0.1 s, still moving at 1.1 s, at
    // rest by 1.3 s. Row 4 is Templates, with Home as row 0.
    EXPECT_GT(highlight->spring().height(), 60);
    clock.advance(1s);
    EXPECT_TRUE(highlight->isMoving());
    clock.advance(0.2s);
    EXPECT_FALSE(highlight->isMoving());
    EXPECT_EQ(highlight->spring().top(), SidebarLayout::rowTop(4));
}

TEST_F(FrameTest, TheSidebarStaysCollapsedForTheNextWindow)
{
    open(DashboardSection::home);
    click("Collapse sidebar");
    EXPECT_FALSE(shows("Your space"));

    // The second window shares only the model, recorder and actions with the first, so the
    // collapsed state cannot live in the window itself.
    DashboardWindow next(model, recorder, actions);
    Widgets::show(next);
    EXPECT_EQ(next.findChild<GlassSidebar*>()->width(), 84);
    Widgets::click(next, "Expand sidebar");
    EXPECT_EQ(next.findChild<GlassSidebar*>()->width(), 244);
}

TEST_F(FrameTest, TheFooterFollowsTheAccountAndOpensItsSettings)
{
    open(DashboardSection::home);
    EXPECT_TRUE(shows("Using your own keys"));

    state.saveSession(AccountStandIn::sessionToken, &window, [](bool) {});
    EXPECT_TRUE(waitFor([&] { return !Widgets::texts(window).filter("% used this month").isEmpty(); }));
    state.changeKeys([](const KeychainKeyStore& keys) { return keys.setSessionToken({}); }, &window, [](bool) {});
    EXPECT_TRUE(comesToShow("Not signed in"));

    std::vector<std::optional<SettingsSection>> requested;
    // Declared after the list it fills, the receiver is destroyed first, which ends the connection
    // while the list still exists.
    const QObject receiver;
    QObject::connect(&state, &AppState::settingsSectionChanged, &receiver,
                     [&] { requested.push_back(state.settingsSection()); });
    click("Account settings");
    EXPECT_EQ(model.section(), DashboardSection::settings);
    EXPECT_THAT(requested, Contains(SettingsSection::account));
}

TEST_F(FrameTest, EveryPageNamesItsControlsAndFitsTheSmallestWindow)
{
    SavedNote note = planning();
    note.stage = TranscriptStage::failed;
    add(note);
    add(sampleNote(QString("A very long title ").repeated(20), 2));
    addDictation("Send the revised offer by Friday, please.", "um send the revised offer by friday please");
    addDictation(QString("x").repeated(400));
    state.activity->record(18240, clock.now());
    state.setDictionary({{{.term = "Tolvane", .variants = {"toll vane", "tall vein"}}}});
    state.setSnippets({{.trigger = "our address", .expansion = "1 Main Street\nBucharest"}});
    window.resize(DashboardView::smallestSize);

    // An unchanged window size shows that no content forced it wider or taller. Hidden scroll
    // areas are skipped; in visible ones the content may not exceed the viewport, so nothing needs
    // sideways scrolling.
    const auto check = [&](const QString& name) {
        Widgets::show(window);
        Widgets::savePicture(window, name);
        EXPECT_THAT(Widgets::unnamedControls(window), IsEmpty()) << name;
        EXPECT_EQ(window.size(), DashboardView::smallestSize) << name;
        for (const auto* area : window.findChildren<QScrollArea*>())
            EXPECT_TRUE(!area->isVisible() || area->widget()->width() <= area->viewport()->width()) << name;
    };
    for (const DashboardSection section : allCases<DashboardSection>()) {
        model.show(section);
        check(rawValue(section));
    }
    // Snippets and a single meeting are views inside a section, so the loop over sections does not
    // reach them.
    click("Dictionary");
    Widgets::pick(window, "Dictionary", "Snippets");
    check("snippets");
    model.showNote(note.id);
    check("meeting");
}

} // namespace
} // namespace tolvane
