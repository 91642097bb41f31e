/*
 * Plays a user at the dashboard: each test opens a section, types into fields and clicks buttons
 * by their names, then compares what the window shows with what a fresh load from storage returns.
 * The fixture's state, clock and window carry over from step to step within a test, so the steps
 * can't be reordered. A FullDisk makes writes fail for as long as the object lives, and its scope
 * decides which clicks meet the failure. Where a result arrives later, the tests poll with waitFor
 * instead of checking at once.
 */
#include "DashboardFixture.h"
#include "Tolvane/Dictation/DictationController.h"
#include "Tolvane/Dictation/OverlayController.h"
#include "support/Audio/FakeCapture.h"
#include "support/Base/FullDisk.h"
#include "support/Input/FakeDesktop.h"

#include <QClipboard>
#include <QGuiApplication>

namespace tolvane {
namespace {

using namespace testing;
using PagesTest = DashboardFixture;

TEST_F(PagesTest, HomeCountsThisMonthOnly)
{
    state.activity->record(5000, clock.now().addMonths(-1));
    state.activity->record(400, clock.now());
    open(DashboardSection::home);
    // Recorded while the page is already open, so the totals below also need the page to refresh
    // itself.
    state.activity->record(200, clock.now());
    state.setStatus(TolvaneStatus::idle());
    // The 600 is 400 + 200; last month's 5000 would have made it 5600.
    EXPECT_THAT(Widgets::texts(Widgets::find(window, "Page")), IsSupersetOf({"600", "2", "10"}));
}

TEST_F(PagesTest, ADictationIsCopiedAndInsertedAsItWasCleaned)
{
    // The cleaned text comes first and the raw one second. The page shows the raw text as well,
    // but copying and inserting must use the cleaned one.
    addDictation("Send it.", "um send it");
    open(DashboardSection::dictations);
    EXPECT_TRUE(shows("um send it"));
    click("Copy");
    click("Insert again");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Send it.");
    EXPECT_THAT(reinserted, ElementsAre("Send it."));

    const QString technical = "groq · llm · STT 400 ms · LLM - · insert - · total -";
    EXPECT_FALSE(shows(technical));
    state.editSettings([](TolvaneSettings& settings) { settings.developerMode = true; });
    // The page isn't opened again, so the line has to appear as soon as the setting changes.
    EXPECT_TRUE(shows(technical));
    click("Keep history");
    // Loads the settings afresh, which proves that the click was stored and not just kept in
    // memory.
    EXPECT_FALSE(TolvaneSettings::load().historyEnabled);
}

TEST_F(PagesTest, ADictationThatCouldNotBeStoredIsNotShownAsKept)
{
    open(DashboardSection::dictations);
    const QString failure = AppState::historyUnsavedText();
    {
        const FullDisk full;
        addDictation("Send it.");
        // Flushed inside the block, so that the write is tried while the disk is still full.
        state.flush();
        EXPECT_TRUE(comesToShow(failure));
    }
    // The next write that succeeds stores what the failed one held as well.
    addDictation("Go.");
    EXPECT_TRUE(waitFor([&] { return !shows(failure); }));
    // Two entries: the one whose write failed and the one that came after it.
    EXPECT_EQ(HistoryStore(HistoryStore::fileURL()).entries().size(), 2);
}

TEST_F(PagesTest, InsertAgainTypesTheCleanedTextIntoTheEditorInFront)
{
    FakeDesktop desktop{clock};
    OverlayController overlay{state};
    DictationController controller{state, overlay, desktop.access(), std::make_unique<FakeCapture>()};
    // Connects the page's button to a real controller, in place of the fixture's plain recording
    // of the text.
    reinsertInto = [&](const QString& text) { controller.reinsert(text, DiagnosticsScreen::dashboard); };
    // Characters that mean something in rich text, which have to be shown and typed literally.
    const QString cleaned = "Send <b>it</b> & go.";
    addDictation(cleaned, "um send it and go");
    open(DashboardSection::dictations);
    EXPECT_TRUE(shows(cleaned));

    click("Insert again");
    clock.advance(0.35s);
    EXPECT_TRUE(waitFor([&] { return desktop.field->text() == cleaned; })) << desktop.field->text().toStdString();
    // Inserting again adds no second entry to the history.
    EXPECT_THAT(HistoryStore(HistoryStore::fileURL()).entries(), ElementsAre(Field(&HistoryEntry::cleaned, cleaned)));
    EXPECT_TRUE(stopBackgroundWork(30s));
    // The function refers to the local controller but is kept in the fixture, which outlives it,
    // so it is dropped before the controller is destroyed.
    reinsertInto = nullptr;
}

TEST_F(PagesTest, TheHistoryIsEmptiedOnlyWhenItsFileIs)
{
    addDictation("Secret");
    open(DashboardSection::dictations);
    {
        const FullDisk full;
        click("Delete all history");
        // The first click asks for confirmation and this one gives it, both while the disk is
        // full.
        click("Delete all");
    }
    // The entry stays on the page because it is still in the file.
    EXPECT_THAT(Widgets::texts(window), IsSupersetOf({"Secret", "The history couldn't be deleted."}));
    Widgets::savePicture(window, "failure");

    click("Delete all history");
    click("Delete all");
    EXPECT_THAT(HistoryStore(HistoryStore::fileURL()).entries(), IsEmpty());
    EXPECT_TRUE(shows("Nothing dictated yet"));
    EXPECT_FALSE(shows("The history couldn't be deleted."));
    EXPECT_FALSE(Widgets::find(window, "Delete all history").isEnabled());
    EXPECT_EQ(badge("Dictations"), "0");
}

TEST_F(PagesTest, WordsAreAddedEditedFilteredAndRemoved)
{
    open(DashboardSection::dictionary);
    EXPECT_TRUE(shows("No words yet"));
    type("New word", " Tolvane ");
    // Split at the commas, trimmed and rid of blanks: three parts go in and two are stored.
    type("New word is misheard as", "toll vane, ,tall vein");
    press(Qt::Key_Return);
    EXPECT_THAT(PersonalDictionary::load().entries,
                ElementsAre(FieldsAre(_, "Tolvane", ElementsAre("toll vane", "tall vein"))));

    // A word that is learned meanwhile takes neither the field nor gets lost.
    type("Misheard as", "tolvain");
    PersonalDictionary learned = state.dictionary();
    learned.entries.push_back({.term = "Ștefan"});
    // Replaces the whole dictionary while "tolvain" is typed but not yet committed. Both changes
    // have to survive.
    state.setDictionary(learned);
    press(Qt::Key_Return);
    EXPECT_THAT(PersonalDictionary::load().entries,
                ElementsAre(FieldsAre(_, "Tolvane", ElementsAre("tolvain")), FieldsAre(_, "Ștefan", IsEmpty())));

    // Matches only through the misheard form, as the term itself is spelled "Tolvane".
    type("Filter words", "tolvain");
    press(Qt::Key_Tab);
    EXPECT_EQ(window.focusWidget(), &Widgets::find(window, "Word"));
    click("Remove word");
    EXPECT_THAT(PersonalDictionary::load().entries, ElementsAre(Field(&DictionaryEntry::term, "Ștefan")));
    // "Ștefan" is still stored, so this is the message for a filter without matches and not the
    // one for an empty dictionary.
    EXPECT_TRUE(shows("Nothing matches the filter"));

    // A new word goes first, where it counts among the terms the speech service is given.
    type("New word", "Velmora");
    press(Qt::Key_Return);
    EXPECT_THAT(PersonalDictionary::load().entries,
                ElementsAre(Field(&DictionaryEntry::term, "Velmora"), Field(&DictionaryEntry::term, "Ștefan")));
    // The new word doesn't match "tolvain", typed into the filter earlier, and yet it must be
    // visible.
    EXPECT_EQ(Widgets::find<QLineEdit>(window, "Word").text(), "Velmora");
}

TEST_F(PagesTest, SnippetsAreAddedEditedAndRemoved)
{
    open(DashboardSection::dictionary);
    Widgets::pick(window, "Dictionary", "Snippets");
    type("New phrase", "our address");
    // A phrase without a text can't be added.
    EXPECT_FALSE(Widgets::find(window, "Add snippet").isEnabled());
    type("Text to insert", "1 Main Street\n");
    click("Add snippet");
    EXPECT_THAT(SnippetEngine::load(), ElementsAre(FieldsAre(_, "our address", "1 Main Street\n")));

    type("Text", "2 Side Street");
    // No Return is pressed: closing the window must not lose the edit.
    window.close();
    EXPECT_TRUE(waitFor([] { return SnippetEngine::load().at(0).expansion == "2 Side Street"; }));

    Widgets::show(window);
    const FullDisk full;
    click("Remove snippet");
    EXPECT_THAT(Widgets::texts(window), Contains(HasText("The snippets couldn't be saved.")));
}

TEST_F(PagesTest, ATemplateIsDuplicatedEditedMadeTheDefaultAndDeleted)
{
    // Reads the file on every call, so it reports what was stored and not what the page holds.
    const auto storedDefault = [] { return TemplateStore(TemplateStore::fileURL()).defaultTemplate(); };
    open(DashboardSection::templates);
    // Sales itself offers no editing, which is why the test works on a duplicate.
    EXPECT_FALSE(shows("Edit Sales"));
    click("Duplicate Sales");
    Widgets::savePicture(window, "template-editor");
    type("Template name", "Pitch");
    // Removes sections until no button is left, whatever number the copied template has.
    while (shows("Remove section"))
        click("Remove section");
    click("Add section");
    type("Instruction", "What they will pay");
    // An instruction without a section title isn't enough to save.
    EXPECT_FALSE(Widgets::find(window, "Save").isEnabled());
    type("Section title", "Budget");
    click("End with a task list");
    click("Save");
    click("Make Pitch the default");
    EXPECT_THAT(storedDefault(),
                FieldsAre(_, "Pitch", ElementsAre(FieldsAre("Budget", "What they will pay")), false, false));
    EXPECT_EQ(badge("Templates"), "7");
    Widgets::savePicture(window, "templates-custom");

    click("Edit Pitch");
    type("Template name", "Never mind");
    click("Cancel");
    // Cancel leaves the stored name as it was.
    EXPECT_EQ(storedDefault().name, "Pitch");
    click("Delete Pitch");
    click("Delete");
    // Deleting the default template makes the general one the default again.
    EXPECT_EQ(storedDefault(), SummaryTemplate::general());

    const FullDisk full;
    click("Make Sales the default");
    EXPECT_THAT(Widgets::texts(window), Contains(HasText("The templates couldn't be saved.")));
}

} // namespace
} // namespace tolvane
