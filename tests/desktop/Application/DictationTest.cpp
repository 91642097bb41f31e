/*
 * Drives the whole program as a user would, with key presses, speech, the tray menu and other
 * windows, and checks where each take ends up: in the focused window, on the clipboard or in the
 * history. A test builds an Application, changes its settings or keyring if need be, starts it,
 * and only then dictates. The focus decides which window receives a take, so the order in which
 * windows are opened matters. The program works in its own process and its effects arrive late,
 * hence the polling with waitFor and awaitLog. Every test ends by expecting quit() to return 0.
 */
#include "TolvaneCore/Dictation/PersonalDictionary.h"
#include "support/Application/Application.h"
#include "support/Targets/Mousepad.h"
#include "support/Targets/QtTarget.h"
#include "support/Targets/UserClipboard.h"
#include "support/Targets/Xterm.h"

namespace tolvane {
namespace {

using enum ScanCode;
using testing::Contains;
using testing::Not;

const QString sentence = "We meet at the studio on Friday.";

/// The sentence has been typed into the editor and is the newest take in the history.
void expectTypedAndKept(const Mousepad& editor)
{
    EXPECT_TRUE(waitFor([&] { return editor.text() == sentence; })) << editor.text();
    // Polled apart from the text, which can reach the editor before the history has its entry.
    // EXPECT_TRUE doesn't end the function, so the result also guards front() against an empty
    // history.
    const bool kept = waitFor([] { return !Application::history().empty(); });
    EXPECT_TRUE(kept);
    if (kept) {
        EXPECT_EQ(Application::history().front().cleaned, sentence);
    }
}

/// Starts it without waiting for the keyring, which is away or paused, and returns once the shortcut works.
void startAheadOfTheKeyring(Application& app)
{
    app.start();
    app.awaitLog("Hotkey event tap installed");
}

TEST(RealDictation, TheShortcutIsHeldTappedTwiceOrInterrupted)
{
    Application app;
    app.launch();
    const Mousepad editor;

    app.keys->down(rightAlt);
    app.speak(sentence);
    app.savePicture("dictating");
    // Whatever the program shows while it listens must leave the focus in the editor, or the text
    // would go elsewhere.
    EXPECT_TRUE(editor.isActive());
    app.keys->up(rightAlt);
    expectTypedAndKept(editor);
    // With 32 characters the sentence is shown whole. The tray menu test below covers one that is
    // cut after 48.
    EXPECT_THAT(app.tray->menu(), Contains(sentence));

    // The tap is cancelled unheard, and the second press keeps the microphone open after its release.
    app.keys->tap({rightAlt});
    app.keys->tap({rightAlt});
    app.speak("Hands free.");
    EXPECT_TRUE(Application::isMicrophoneOpen());
    // This third tap ends the hands-free take. No space is put between two takes, so the editor
    // holds them run together.
    app.keys->tap({rightAlt});
    EXPECT_TRUE(waitFor([&] { return editor.text() == sentence + "Hands free."; })) << editor.text();
    // Two entries for three taps and one hold: the cancelled tap has left none.
    EXPECT_TRUE(waitFor([] { return Application::history().size() == 2; }));
    EXPECT_TRUE(editor.isActive());

    // A letter typed while the key is held is the user typing, and the take is dropped. Unlike the editor, this
    // window types a letter with Alt held.
    QtTarget other({});
    app.keys->down(rightAlt);
    // The letter has to fall within the take, so it isn't typed until the microphone is open.
    ASSERT_TRUE(waitFor(Application::isMicrophoneOpen));
    app.keys->tap({x});
    // Alt is still down here, so it's the letter that closes the microphone and not the release.
    EXPECT_TRUE(waitFor([] { return !Application::isMicrophoneOpen(); }));
    app.keys->up(rightAlt);
    EXPECT_TRUE(waitFor([&] { return other.text() == "x"; })) << other.text();

    app.dictate("Done.");
    EXPECT_TRUE(waitFor([&] { return other.text() == "xDone."; })) << other.text();
    // The sentence, "Hands free." and "Done.": the dropped take isn't counted.
    EXPECT_TRUE(waitFor([] { return Application::history().size() == 3; }));
    EXPECT_EQ(app.quit(), 0);
}

TEST(RealDictation, EachKindOfWindowGetsTheTextItCanTake)
{
    Application app;
    app.launch();

    {
        // The dictation is pasted by way of the clipboard, so what the user had copied has to come
        // back afterwards.
        UserClipboard clipboard;
        clipboard.copy("mine");
        QtTarget browser({.windowClass = "Google-chrome"});
        app.dictate("Pasted.");
        EXPECT_TRUE(waitFor([&] { return browser.text() == "Pasted."; })) << browser.text();
        EXPECT_TRUE(waitFor([] { return UserClipboard::contents() == "mine"; }))
            << UserClipboard::contents().toStdString();
    }
    {
        const Xterm terminal;
        app.dictate("echo typed");
        EXPECT_TRUE(waitFor([&] { return terminal.received() == "echo typed"; })) << terminal.received();
        EXPECT_TRUE(waitFor([] { return Application::history().size() == 2; }));
        // A terminal receives Ctrl+C as \x03, which interrupts the program running in it.
        EXPECT_THAT(terminal.received(), Not(HasText("\x03")));
    }
    {
        // Alt pressed and released alone would open its menu.
        QtTarget withMenu({});
        app.dictate("Menu bar.");
        EXPECT_TRUE(waitFor([&] { return withMenu.text() == "Menu bar."; })) << withMenu.text();
        EXPECT_FALSE(withMenu.menuHasFocus());
    }
    {
        // Words meant for a password field go to the clipboard only. They must not appear in the
        // menu, which goes on showing the take before them.
        QtTarget login({.field = QtTarget::Field::password, .isAccessible = true});
        app.dictate("Secret words.");
        EXPECT_TRUE(waitFor([] { return UserClipboard::contents() == "Secret words."; }));
        // The menu is built after the take has been recorded.
        app.awaitLog("Inserted via clipboardOnly");
        const QStringList menu = app.tray->menu();
        EXPECT_THAT(menu, Contains("Menu bar."));
        EXPECT_THAT(menu, Not(Contains("Secret words.")));
        EXPECT_EQ(login.text(), "");
    }
    EXPECT_EQ(app.quit(), 0);
}

TEST(RealDictation, AKeyShortcutTypesNothingAndCommandModeRewritesTheSelection)
{
    Application app;
    app.settings.dictationShortcut = Shortcut::key(7, Shortcut::Modifier::option, "X");
    QtTarget field({});
    // Typed before the program runs, this x shows what the keys do on their own. It stays in the
    // field, so the texts expected below begin with it.
    app.keys->tap({leftAlt, x});
    ASSERT_TRUE(waitFor([&] { return field.text() == "x"; })) << "Alt+X types, without us";
    app.launch();

    // Holds the shortcut as a chord, Alt down first and up last. An X that got through to the
    // field would show up as a second x in the texts below.
    const auto dictate = [&](const QString& text) {
        app.keys->down(leftAlt);
        app.keys->down(x);
        app.speak(text);
        app.keys->up(x);
        app.keys->up(leftAlt);
    };
    dictate("Typed.");
    EXPECT_TRUE(waitFor([&] { return field.text() == "xTyped."; })) << field.text();
    // Num Lock adds a modifier of its own to key events, and the shortcut has to match all the
    // same.
    app.keys->tap({numLock});
    dictate("Again.");
    EXPECT_TRUE(waitFor([&] { return field.text() == "xTyped.Again."; })) << field.text();

    const Mousepad editor;
    std::ignore = editor.document().replaceSelection("Hello");
    app.keys->tap({leftControl, a});
    // Command mode works on the selection, so it must be there before the key goes down.
    ASSERT_TRUE(waitFor([&] { return editor.document().selectedText() == "Hello"; }));
    app.services.anthropic.setAnswer("Bonjour");
    // Another key than the dictation shortcut: what is spoken now is an instruction, and the
    // answer replaces the selected "Hello".
    app.dictate("translate to French", rightSuper);
    EXPECT_TRUE(waitFor([&] { return editor.text() == "Bonjour"; })) << editor.text();
    ASSERT_TRUE(waitFor([] { return Application::history().size() == 3; }));
    const HistoryEntry command = Application::history().front();
    // The raw text keeps both halves, the instruction in brackets and then the selection it was
    // applied to.
    EXPECT_EQ(command.raw, "[translate to French] Hello");
    EXPECT_EQ(command.mode, "command");
    EXPECT_EQ(app.quit(), 0);
}

TEST(RealDictation, LearnsACorrectionAndTakesOverASecondLaunch)
{
    Application app;
    app.launch();
    const Mousepad editor;

    app.dictate("Ask Zorblat.");
    ASSERT_TRUE(waitFor([&] { return editor.text() == "Ask Zorblat."; })) << editor.text();
    // Backspace removes the period, and "t" and a new period turn "Zorblat." into "Zorblatt.", a
    // correction made by hand.
    app.keys->tap({backspace});
    app.keys->tap({t});
    app.keys->tap({period});
    ASSERT_TRUE(waitFor([&] { return editor.text() == "Ask Zorblatt."; })) << editor.text();
    EXPECT_TRUE(waitFor([] { return PersonalDictionary::load().keyterms(10).contains("Zorblatt"); }));

    // The second process ends with 0, while the first keeps running and shows the window.
    EXPECT_EQ(app.launchAgain({"--open-settings", "general"}), 0);
    app.awaitWindow("Tolvane");
    EXPECT_TRUE(app.isRunning());
    EXPECT_EQ(app.quit(), 0);
}

TEST(RealDictation, WithoutTrayKeyringOrSoundItKeepsRunningAndSaysWhy)
{
    Application app({.tray = false, .sound = false, .keyring = false});
    app.launch();
    app.awaitLog("Credentials: unknown");
    app.awaitLog("The keyring gave no answer");
    app.awaitLog("This desktop has no tray");

    app.keys->tap({rightAlt});
    app.awaitLog("Tolvane has no microphone access.");
    // Without a tray there is no menu to open the window from, so a plain second launch has to
    // bring it up.
    EXPECT_EQ(app.launchAgain(), 0);
    app.awaitWindow("Tolvane");
    EXPECT_EQ(app.quit(), 0);
}

TEST(RealDictation, TheTrayMenuOffersTheLastDictationAndPausesDictation)
{
    const QString longSentence = "We meet at the studio on Friday, and we bring the microphones.";
    Application app;
    app.launch();
    const Mousepad editor;
    app.dictate(longSentence);
    ASSERT_TRUE(waitFor([&] { return editor.text() == longSentence; })) << editor.text();
    app.awaitLog("Inserted via accessibility");

    const QStringList menu = app.tray->menu();
    EXPECT_THAT(menu, Contains("last / mousepad")) << menu.join('|').toStdString();
    // Of the 62 characters the first 48 are shown, which ends the title in "we bring th…".
    EXPECT_THAT(menu, Contains(longSentence.left(48) + u'…'));
    EXPECT_THAT(menu, Contains("05  Pause"));
    app.tray->choose("Insert again");
    EXPECT_TRUE(waitFor([&] { return editor.text() == longSentence + longSentence; })) << editor.text();
    app.tray->choose("Copy");
    EXPECT_TRUE(waitFor([&] { return UserClipboard::contents() == longSentence; }));

    app.tray->choose("Pause");
    EXPECT_THAT(app.tray->menu(), Contains("05  Resume"));
    app.keys->down(rightAlt);
    // The speech plays to its end while the key is held, so the closed microphone below isn't just
    // a matter of checking too early.
    const auto player = app.desktop.play(synthesizeSpeech("Not heard."));
    ASSERT_TRUE(waitFor([&] { return player->state() == QProcess::NotRunning; }));
    app.keys->up(rightAlt);
    EXPECT_FALSE(Application::isMicrophoneOpen());
    app.tray->choose("Resume");
    app.dictate("After.");
    EXPECT_TRUE(waitFor([&] { return editor.text() == longSentence + longSentence + "After."; })) << editor.text();
    // The long sentence and "After.": neither "Insert again" nor the paused attempt adds an entry.
    EXPECT_TRUE(waitFor([] { return Application::history().size() == 2; }));
    EXPECT_EQ(app.quit(), 0);
}

TEST(RealDictation, ATakeSpokenBeforeTheKeyringAnswersIsWrittenOnceItDoes)
{
    Application app;
    app.desktop.pauseKeyring();
    startAheadOfTheKeyring(app);
    const Mousepad editor;

    app.dictate(sentence);
    app.savePicture("waiting for the keyring");
    // A keyring that hasn't answered yet must not be taken for one without a key.
    EXPECT_THAT(app.log(), Not(HasText("is missing")));
    app.desktop.resumeKeyring();
    expectTypedAndKept(editor);
    EXPECT_EQ(app.quit(), 0);
}

TEST(RealDictation, StartedAheadOfItsKeyringItTypesOnceTheKeyringRuns)
{
    Application app;
    app.desktop.stopKeyring();
    startAheadOfTheKeyring(app);
    const Mousepad editor;

    app.dictate(sentence);
    app.awaitLog("The keyring didn't answer, so no key could be read.");
    app.savePicture("no answer from the keyring");
    app.desktop.startKeyring();
    // The program isn't restarted for this. The editor must then hold the sentence once, so the
    // first take, which found no key, may not be typed late.
    app.dictate(sentence);
    expectTypedAndKept(editor);
    EXPECT_EQ(app.quit(), 0);
}

} // namespace
} // namespace tolvane
