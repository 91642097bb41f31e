/*
 * Puts text into real windows and checks the method or reason reported, the text that arrived and
 * what is left on the clipboard. Fields open to accessibility are edited directly and other
 * windows get a paste, while password fields and frozen applications leave the text on the
 * clipboard. The fixture's insert() aims at the application in front, so the window opened last is
 * the target unless a test activates another. The BareDesktop tests start fewer services and
 * connect their own inserters, to see what still works.
 */
#include "RealDesktop.h"
#include "support/Targets/Mousepad.h"
#include "support/Targets/QtTarget.h"
#include "support/Targets/UserClipboard.h"
#include "support/Targets/Xterm.h"

namespace tolvane {
namespace {

using enum ScanCode;
using Insertion = RealDesktop;

TEST_F(Insertion, EditsAnEditorDirectlyAndReadsItBack)
{
    const Mousepad editor;
    EXPECT_EQ(insert("Știi 👍 ").method, InsertionMethod::accessibility);
    const InsertionResult result = insert("ce?");
    EXPECT_EQ(editor.text(), "Știi 👍 ce?");

    // Selects the "?" just inserted. The key press takes effect in another process, so the test
    // waits for it before the inserter is asked.
    keys.tap({leftShift, left});
    ASSERT_TRUE(waitFor([&] { return editor.document().selectedText() == "?"; }));
    EXPECT_EQ(inserter.selectedText({}), "?");
    ASSERT_TRUE(result.field);
    EXPECT_EQ(result.field->currentText(2), "ce?");

    // Replaces the selected "?", which turns "ce?" into "ceva". The x typed next shows that the
    // caret was left behind the new text.
    EXPECT_EQ(insert("va").method, InsertionMethod::accessibility);
    keys.tap({x});
    EXPECT_TRUE(waitFor([&] { return editor.text() == "Știi 👍 cevax"; })) << editor.text();

    // The field is still read after the focus has moved on.
    const Xterm other;
    EXPECT_EQ(result.field->currentText(3), "vax");
}

TEST_F(Insertion, EditsQtFieldsWhichCountDifferently)
{
    // In "Știi 👍 " there are 7 characters but 8 UTF-16 units, as the emoji takes two. An offset
    // counted in the wrong unit would be off by one after it, and the wrong letter would be
    // replaced.
    for (const auto field : {QtTarget::Field::text, QtTarget::Field::line}) {
        QtTarget target({.field = field, .isAccessible = true});
        EXPECT_EQ(insert("Știi 👍 ce?").method, InsertionMethod::accessibility);
        keys.tap({leftShift, left});
        EXPECT_TRUE(waitFor([&] { return inserter.selectedText({}) == "?"; }));

        const InsertionResult result = insert("vă");
        EXPECT_EQ(result.method, InsertionMethod::accessibility);
        keys.tap({x});
        EXPECT_TRUE(waitFor([&] { return target.text() == "Știi 👍 cevăx"; })) << target.text();
        EXPECT_EQ(result.field.value().currentText(3), "văx");
    }
}

TEST_F(Insertion, PastesAndBringsBackEveryFormOfTheClipboard)
{
    QtTarget target({.windowClass = "Google-chrome"});
    target.copyRichContents();
    const auto front = desktop.workspace->frontApp();
    ASSERT_TRUE(front);
    EXPECT_EQ(front->bundleID, "com.google.Chrome");
    EXPECT_EQ(front->windowTitle, "Țintă");
    EXPECT_EQ(front->pid, target.pid());

    // Super stays down during the insertion, as it does when the user is still holding a shortcut.
    // The paste has to work in spite of it.
    keys.down(rightSuper);
    EXPECT_EQ(insert("Bună ziua").method, InsertionMethod::paste);
    keys.up(rightSuper);

    EXPECT_TRUE(waitFor([&] { return target.text() == "Bună ziua"; })) << target.text();
    // The contents come back some time after the paste. Once the plain text is there, the other
    // forms are read without waiting.
    EXPECT_TRUE(waitFor([] { return UserClipboard::contents() == "rich"; }));
    EXPECT_EQ(UserClipboard::contents("text/html"), "<b>rich</b>");
    // Ten bytes 100'000 times over make a million, more than X11 programs usually hand over in one
    // piece. Comparing inside EXPECT_TRUE keeps a failure from printing them.
    EXPECT_TRUE(UserClipboard::contents("application/x-large") == QByteArray("0123456789").repeated(100'000));
    EXPECT_THAT(UserClipboard::contents("TARGETS"), testing::Not(HasText("passwordManagerHint")));
}

TEST_F(Insertion, PastesUnderOtherLayoutsAndLeavesAnEmptyClipboardEmpty)
{
    // Dvorak has V on another key and the option swaps Control with Caps Lock, while the Russian
    // layout has no Latin V at all. The paste shortcut can't rely on fixed key positions.
    for (const QStringList& layout : {QStringList{"us", "dvorak", "ctrl:swapcaps"}, QStringList{"ru,us", ""}}) {
        outputOf("setxkbmap", layout);
        QtTarget target({});
        EXPECT_EQ(insert("text").method, InsertionMethod::paste);
        EXPECT_TRUE(waitFor([&] { return target.text() == "text"; })) << layout[0] << ": " << target.text();
        // TARGETS lists the forms on offer. The clipboard was empty before, so the dictated text
        // must not stay behind on it.
        EXPECT_TRUE(waitFor([] { return UserClipboard::contents("TARGETS").isEmpty(); }));
    }
}

TEST_F(Insertion, CopiesASelectionThatItCannotRead)
{
    QtTarget target({});
    UserClipboard clipboard;
    clipboard.copy("mine");
    keys.tap({x});
    keys.tap({leftControl, a});
    ASSERT_TRUE(waitFor([&] { return target.text() == "x"; }));

    // This window isn't accessible, so its selection can be had only by copying it, which goes
    // over the user's clipboard.
    EXPECT_EQ(inserter.selectedText({}), "x");
    // Not polled: "mine" has to be back by the time selectedText() returns.
    EXPECT_EQ(UserClipboard::contents(), "mine");
}

TEST_F(Insertion, ATerminalGetsTheTextAndNeverAnInterrupt)
{
    QtTarget other({});
    keys.tap({x});
    keys.tap({leftControl, a});
    ASSERT_TRUE(waitFor([&] { return desktop.primarySelection->text() == "x"; }));

    const Xterm terminal;
    // The copy shortcut would be an interrupt here, so no selection is reported, even though the
    // other window's x is still the primary selection.
    EXPECT_EQ(inserter.selectedText({}), std::nullopt);
    EXPECT_EQ(insert("echo ță").method, InsertionMethod::paste);
    EXPECT_TRUE(waitFor([&] { return terminal.received() == "echo ță"; })) << terminal.received();
    // The primary selection belongs to the user as much as the clipboard does, and has to hold the
    // x after the paste.
    EXPECT_TRUE(waitFor([&] { return desktop.primarySelection->text() == "x"; }));
}

TEST_F(Insertion, APasswordFieldGetsNothingEvenIfItHadTheFocusBeforeWeStarted)
{
    QtTarget target({.field = QtTarget::Field::password, .isAccessible = true});
    EXPECT_EQ(insert("one").reason, InsertionReason::secureInput);

    // This inserter connects when the field already has the focus, so it has seen no change of
    // focus that could tell it about the password.
    TextInserter later(connectToDesktop());
    EXPECT_EQ(later.insert("two", desktop.workspace->frontApp()).reason, InsertionReason::secureInput);
    EXPECT_EQ(UserClipboard::contents(), "two");
    EXPECT_EQ(target.text(), "");
}

TEST_F(Insertion, FollowsTheFocusWithoutSearchingForIt)
{
    const auto focusedRole = [&] {
        const auto element = desktop.accessibility->focusedElement(std::nullopt);
        return element ? std::optional(element->role()) : std::nullopt;
    };
    const Mousepad editor;
    const QtTarget login({.field = QtTarget::Field::password, .isAccessible = true});
    EXPECT_TRUE(waitFor([&] { return focusedRole() == AccessibleElement::Role::password; }));
    editor.activate();
    EXPECT_TRUE(waitFor([&] { return focusedRole() == AccessibleElement::Role::other; }));
    const Xterm terminal;
    // The terminal offers no accessible element. The answer has to become empty and not stay with
    // the editor that had the focus before.
    EXPECT_TRUE(waitFor([&] { return focusedRole() == std::nullopt; }));
}

TEST_F(Insertion, AWindowThatHasJustLostTheKeyboardGetsNothing)
{
    QtTarget next({});
    QtTarget previous({.isAccessible = true});
    next.activate();

    // Inserts at once, without waiting for the change of focus to settle. Only the window that
    // lost it is accessible, so any method but paste would mean that the wrong one was written to.
    EXPECT_EQ(insert("text").method, InsertionMethod::paste);
    EXPECT_TRUE(waitFor([&] { return next.text() == "text"; }));
    EXPECT_EQ(previous.text(), "");
}

TEST_F(Insertion, AFrozenApplicationLeavesTheTextOnTheClipboard)
{
    QtTarget target({.isAccessible = true});
    target.copyRichContents();
    target.freeze();

    // The text stays on the clipboard for the user to paste, in place of the rich contents that
    // were there.
    EXPECT_EQ(insert("one").reason, InsertionReason::pasteFailed);
    EXPECT_EQ(UserClipboard::contents(), "one");

    target.thaw();
    EXPECT_EQ(insert("two").method, InsertionMethod::accessibility);
    // Only "two": what was tried during the freeze must not arrive late.
    EXPECT_EQ(target.text(), "two");
}

TEST_F(Insertion, AFrozenOwnerOfTheClipboardDoesNotStopAPaste)
{
    QtTarget owner({});
    owner.copyRichContents();
    QtTarget target({});
    // Clipboard contents in X11 stay with the program that copied them and are fetched on request.
    // A frozen owner can't hand them over to be kept, and the paste must go ahead regardless.
    owner.freeze();

    EXPECT_EQ(insert("text").method, InsertionMethod::paste);
    EXPECT_TRUE(waitFor([&] { return target.text() == "text"; }));
}

TEST_F(Insertion, RemembersAndReactivatesAnApplication)
{
    const Xterm terminal;
    // An empty answer compares as a default FrontApp, and the assertion ends the test before the
    // dereference below.
    ASSERT_TRUE(waitFor([&] { return desktop.workspace->lastExternal().value_or(FrontApp{}).pid == terminal.pid(); }));
    // Taken as a copy before the next window opens and becomes the latest one.
    const FrontApp earlier = *desktop.workspace->lastExternal();
    const QtTarget other({});

    desktop.workspace->activate(earlier);
    EXPECT_TRUE(waitFor([&] { return terminal.isActive(); }));
}

TEST(BareDesktop, PastesWithoutAnAccessibilityBus)
{
    PrivateDesktop services;
    services.startDisplay();
    QtTarget target({});
    TextInserter inserter(connectToDesktop());

    EXPECT_EQ(inserter.insert("text", std::nullopt), InsertionResult{.method = InsertionMethod::paste});
    EXPECT_TRUE(waitFor([&] { return target.text() == "text"; }));
}

TEST(BareDesktop, OnlyCopiesInAWaylandSessionAndSurvivesWithoutADisplay)
{
    PrivateDesktop services;
    // Connects before there is a display, and both calls still have to return.
    TextInserter withoutDisplay(connectToDesktop());
    EXPECT_EQ(withoutDisplay.insert("text", std::nullopt).reason, InsertionReason::noAccessibility);
    EXPECT_EQ(withoutDisplay.selectedText({}), std::nullopt);

    services.startDisplay();
    // Set before connecting, so that the new inserter finds a Wayland session although an X
    // display is running. It then copies the text and presses no keys.
    qputenv("XDG_SESSION_TYPE", "wayland");
    TextInserter underWayland(connectToDesktop());
    EXPECT_EQ(underWayland.insert("text", std::nullopt).reason, InsertionReason::noAccessibility);
    EXPECT_EQ(UserClipboard::contents(), "text");
}

} // namespace
} // namespace tolvane
