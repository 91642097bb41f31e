/*
 * Checks how text reaches the focused field, and what happens to the user's clipboard on the way,
 * on a fake desktop with a test clock. An insert is tried as a direct edit, then as a paste by key
 * chord; where neither will do, the text stays on the clipboard with a reason. After a paste the
 * earlier content comes back once restoreDelay has passed, which a test brings about by moving the
 * clock. Selections are read in a similar way, directly or through a copy chord.
 */
#include "TolvaneCore/Insertion/TextInserter.h"

#include "support/Base/TestClock.h"
#include "support/Base/Testing.h"
#include "support/Input/FakeDesktop.h"

namespace tolvane {
namespace {

using Chord = Keyboard::Chord;
using Edit = AccessibleElement::Edit;
using Role = AccessibleElement::Role;
using testing::ElementsAre;
using testing::IsEmpty;

// Kept apart from the gtest fixture so that the table tests can build a new desktop for each row.
struct Setting {
    // This first copy brings the change count to 1. A count still at 1 later shows that the
    // clipboard was not touched.
    Setting() { desktop.clipboard->copy("mine"); }

    InsertionResult insert(const QString& text) { return inserter->insert(text, desktop.workspace->front); }
    void bringToFront(const QString& windowClass)
    {
        desktop.workspace->front = FrontApp::ofWindowClass(windowClass);
        desktop.workspace->front->window = 9;
    }

    bool clipboardReturnsTo(const std::optional<QString>& text)
    {
        // Moving the clock only makes the restore due; waitFor gives it time to happen.
        clock.advance(TextInserter::restoreDelay);
        return waitFor([&] { return desktop.clipboard->text() == text; });
    }

    // The order matters: the desktop uses the clock and the inserter uses both, so they must be
    // built before it and outlive it. The optional lets a test end the inserter early.
    TestClock clock;
    FakeDesktop desktop{clock};
    std::optional<TextInserter> inserter{std::in_place, desktop.access(), clock};
};

struct TextInserterTest : testing::Test, Setting {};

TEST_F(TextInserterTest, EditsTheFocusedFieldDirectly)
{
    desktop.field->setText("one two three");
    // Start 4 and length 3 cover "two".
    desktop.field->select(4, 3);

    const InsertionResult result = insert("2");

    EXPECT_EQ(result,
              (InsertionResult{.method = InsertionMethod::accessibility, .field = WatchedField{desktop.field}}));
    EXPECT_EQ(result.diagnosticsCode(), std::nullopt);
    EXPECT_EQ(desktop.field->text(), "one 2 three");
    EXPECT_THAT(desktop.keyboard->posted(), IsEmpty());
    EXPECT_EQ(desktop.clipboard->changeCount(), 1);
}

TEST_F(TextInserterTest, ReplacingASelectionWithItselfDoesNotDoubleIt)
{
    // Comparing the text before and after sees no change here, so the edit could pass for an
    // ignored one. A paste on top of it would give "samesame".
    desktop.field->setText("same");
    desktop.field->select(0, 4);
    EXPECT_EQ(insert("same").method, InsertionMethod::accessibility);
    EXPECT_EQ(desktop.field->text(), "same");
}

TEST_F(TextInserterTest, AnUnreadableFieldIsEditedButNotWatched)
{
    desktop.field->isReadable = false;
    // The edit succeeds, but the result carries no field to watch.
    EXPECT_EQ(insert("text"), InsertionResult{.method = InsertionMethod::accessibility});
}

TEST_F(TextInserterTest, EmptyTextTouchesNothing)
{
    EXPECT_EQ(insert(""), InsertionResult{.reason = InsertionReason::empty});
    EXPECT_EQ(desktop.clipboard->changeCount(), 1);
}

TEST(TextInserter, PastesWhereItCannotEditAndPutsTheClipboardBack)
{
    // Each row rules out the direct edit in its own way and names the chord expected instead. In
    // the "ignored" row the edit seems to be taken but changes nothing, which has to be noticed.
    // The chord follows the window class, with Ctrl+V where no application is known.
    const std::vector<std::tuple<const char*, void (*)(Setting&), Chord>> cases{
        {"browser", [](Setting& s) { s.bringToFront("Google-chrome"); }, Chord::controlV},
        {"no application", [](Setting& s) { s.desktop.workspace->front.reset(); }, Chord::controlV},
        {"no element", [](Setting& s) { s.desktop.accessibility->focused.reset(); }, Chord::controlV},
        {"refused", [](Setting& s) { s.desktop.field->answer = Edit::refused; }, Chord::controlV},
        {"ignored", [](Setting& s) { s.desktop.field->ignoresEdits = true; }, Chord::controlV},
        {"terminal", [](Setting& s) { s.bringToFront("Gnome-terminal"); }, Chord::controlShiftV},
        {"xterm", [](Setting& s) { s.bringToFront("XTerm"); }, Chord::shiftInsert},
    };
    for (const auto& [name, arrange, chord] : cases) {
        SCOPED_TRACE(name);
        Setting setting;
        // XTerm's Shift+Insert pastes from the primary selection, so that one has to be given back
        // as well as the clipboard.
        setting.desktop.primarySelection->copy("selected");
        arrange(setting);

        EXPECT_EQ(setting.insert("text").method, InsertionMethod::paste);
        EXPECT_THAT(setting.desktop.keyboard->posted(), ElementsAre(chord));
        // The text stands there once, so the edit and the paste did not both land.
        EXPECT_EQ(setting.desktop.field->text(), "text");
        EXPECT_EQ(setting.desktop.clipboard->snapshot(), PasteboardSnapshot::ofTransientText("text"));
        EXPECT_TRUE(setting.clipboardReturnsTo("mine"));
        EXPECT_TRUE(waitFor([&] { return setting.desktop.primarySelection->text() == "selected"; }));
    }
}

TEST(TextInserter, LeavesWhatItCannotTypeOnTheClipboard)
{
    using enum InsertionReason;
    // An unanswered edit is not followed by a paste, unlike a refused one: it could still take
    // effect later, and the text would then appear twice.
    const std::vector<std::tuple<void (*)(Setting&), InsertionReason, const char*>> cases{
        {[](Setting& s) { s.desktop.field->kind = Role::password; }, secureInput, "insert.secure_input"},
        {[](Setting& s) { s.desktop.keyboard->isPostable = false; }, noAccessibility, "insert.no_accessibility"},
        {[](Setting& s) { s.desktop.workspace->isFrozen = true; }, pasteFailed, "insert.paste_failed"},
        {[](Setting& s) { s.desktop.field->answer = Edit::unanswered; }, pasteFailed, "insert.paste_failed"},
        {[](Setting& s) {
             s.desktop.field->answer = Edit::refused;
             // One write is refused, so the text found on the clipboard afterwards comes from a
             // further attempt.
             s.desktop.clipboard->refusesNextWrite = true;
         },
         pasteFailed, "insert.paste_failed"},
    };
    for (const auto& [arrange, reason, code] : cases) {
        Setting setting;
        arrange(setting);

        const InsertionResult result = setting.insert("text");
        // Ending the inserter before the clipboard is read checks that its end does not take the
        // text away either.
        setting.inserter.reset();

        EXPECT_EQ(result, InsertionResult{.reason = reason});
        EXPECT_EQ(result.diagnosticsCode()->text(), code);
        EXPECT_EQ(setting.desktop.clipboard->text(), "text");
        EXPECT_EQ(setting.desktop.field->text(), "");
        EXPECT_THAT(setting.desktop.keyboard->posted(), IsEmpty());
    }
}

TEST_F(TextInserterTest, TheUsersClipboardSurvivesPastesAndCopiesInQuickSuccession)
{
    bringToFront("firefox");
    std::ignore = insert("one ");
    // The second paste may find "one " still on the clipboard and must not save it as the user's
    // own content.
    clock.advance(0.2s);
    std::ignore = insert("two");
    EXPECT_EQ(desktop.field->text(), "one two");
    EXPECT_TRUE(clipboardReturnsTo("mine"));

    std::ignore = insert("three");
    // Nothing is selected, so the copy yields nothing. It runs while "three" may still await its
    // restore, and "mine" has to survive that too.
    EXPECT_EQ(inserter->selectedText({}), std::nullopt);
    EXPECT_TRUE(clipboardReturnsTo("mine"));
}

TEST_F(TextInserterTest, WhatTheUserCopiesAfterAPasteStays)
{
    bringToFront("firefox");
    std::ignore = insert("one");
    // A copy made between two pastes takes the place of "mine" as the content to bring back.
    desktop.clipboard->copy("newer");
    std::ignore = insert("two");
    EXPECT_TRUE(clipboardReturnsTo("newer"));

    std::ignore = insert("three");
    // This time no paste follows the copy, so the pending restore has to notice that the clipboard
    // has changed hands and leave it alone.
    desktop.clipboard->copy("newest");
    clock.advance(TextInserter::restoreDelay);
    inserter.reset();
    EXPECT_EQ(desktop.clipboard->text(), "newest");
}

TEST_F(TextInserterTest, ReadsASelectionDirectlyOrByCopyingIt)
{
    desktop.field->setText("one two");
    desktop.field->select(4, 3);
    EXPECT_EQ(inserter->selectedText({}), "two");
    EXPECT_THAT(desktop.keyboard->posted(), IsEmpty());

    // With no element in focus there is nothing to read directly, so Ctrl+C is sent. The clipboard
    // is back at "mine" when the call returns, without the clock being moved by the test.
    desktop.accessibility->focused.reset();
    EXPECT_EQ(inserter->selectedText({}), "two");
    EXPECT_THAT(desktop.keyboard->posted(), ElementsAre(Chord::controlC));
    EXPECT_EQ(desktop.clipboard->text(), "mine");
}

TEST_F(TextInserterTest, GivesUpOnACopyAfterHalfASecond)
{
    // With nothing selected the copy changes nothing, and the wait runs out on the test clock. The
    // count of 1 shows that no needless restore was written.
    EXPECT_EQ(inserter->selectedText({}), std::nullopt);
    EXPECT_NEAR(clock.uptime().count(), 0.5, 0.001);
    EXPECT_EQ(desktop.clipboard->changeCount(), 1);
}

// Ctrl+C in a terminal would interrupt the running program, so the primary selection is read there
// instead, and only when it belongs to the front window.
TEST_F(TextInserterTest, NeverCopiesFromATerminalOrAPasswordField)
{
    desktop.field->kind = Role::terminal;
    desktop.primarySelection->copy("selected in another window", 1);
    EXPECT_EQ(inserter->selectedText({}), std::nullopt);

    // With the role cleared, the window class alone has to give the terminal away.
    desktop.field->kind = Role::other;
    bringToFront("konsole");
    desktop.primarySelection->copy("ls -l", desktop.workspace->front->window);
    EXPECT_EQ(inserter->selectedText({}), "ls -l");

    desktop.field->kind = Role::password;
    desktop.field->setText("secret");
    desktop.field->select(0, 6);
    EXPECT_EQ(inserter->selectedText({}), std::nullopt);
    EXPECT_THAT(desktop.keyboard->posted(), IsEmpty());
}

TEST(WatchedField, ReadsAroundTheCaretOrAShortTextWhole)
{
    const auto field = std::make_shared<FakeField>();
    const WatchedField watched{field};
    field->setText("ab👍🏽cdef");
    // Positions count UTF-16 units. The thumb and its skin tone take four of them, 2 to 5, so 6 is
    // the "c". Two characters to each side give "b" and the whole emoji before it, "cd" after it.
    field->select(6, 2);
    EXPECT_EQ(watched.currentText(2), "b👍🏽cd");

    field->hasCaret = false;
    // Without a caret the text is returned whole or not at all. Its seven characters, the emoji
    // being one, fit into 2 * 4 = 8 but not into 2 * 3 = 6.
    EXPECT_EQ(watched.currentText(4), "ab👍🏽cdef");
    EXPECT_EQ(watched.currentText(3), std::nullopt);

    field->isReadable = false;
    EXPECT_EQ(watched.currentText(4), std::nullopt);
}

} // namespace
} // namespace tolvane
