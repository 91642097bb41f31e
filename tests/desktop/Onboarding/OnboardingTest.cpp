/*
 * Walks the real program's first-run window as a new user would, from the welcome step to a first
 * dictation or a sign-in. The program is a process of its own, so the tests steer it from outside
 * with simulated keys and mouse clicks, and learn how far it has come from its log, its windows,
 * the stored settings and the keyring. Keystrokes go to whichever window has the keyboard, so a
 * test waits for one step's log line before it types for the next. The environment has to be
 * arranged before the launch, because the program takes it over at its start.
 */
#include "TolvaneCore/Settings/APIKeyStore.h"
#include "TolvanePlatform/Base/Files.h"
#include "support/Application/AccessibleProgram.h"
#include "support/Application/Application.h"
#include "support/Base/Sandbox.h"
#include "support/Base/SpecialFiles.h"
#include "support/Targets/Mousepad.h"
#include "support/Targets/UserClipboard.h"

#include <QStandardPaths>

#include <map>

namespace tolvane {
namespace {

// The window is found by this title, both to wait for it and to prove that it has gone.
const QString title = "Welcome to Tolvane";
// Spoken to the program and compared character by character with what arrives, so the capital and
// the full stop count too.
const QString sentence = "We meet at the studio on Friday.";

/// A user who has never run Tolvane: an empty home and an empty keyring.
class FirstRun : public testing::Test {
protected:
    // Built anew for each test but not started, which leaves a test room to change the environment
    // before it calls launch().
    Application app{{.keys = false, .setUp = false}};

    /// What the user types goes to the window that has the keyboard.
    static void type(const QString& text) { outputOf("xdotool", {"type", "--delay", "15", text}); }
    // Takes xdotool's names for keys, with modifiers joined by a plus sign, as in "ctrl+a".
    static void key(const QString& name) { outputOf("xdotool", {"key", name}); }

    // Asks the keyring through a separate tool, so the answer does not depend on the program's own
    // reading code. A failed lookup gives nullopt, which keeps a missing entry apart from an empty
    // one.
    static std::optional<QString> storedSecret(const QString& account)
    {
        Program lookup("secret-tool", {"lookup", "service", "com.tolvane.mac", "account", account});
        if (lookup.wait() != 0)
            return std::nullopt;
        // Left untrimmed, so that a comparison also notices white space stored along with the
        // secret.
        return QString::fromUtf8(lookup.readAllStandardOutput());
    }

    // Steps count from 1, the welcome, so the first Return leads to step 2.
    void awaitStep(int step) { app.awaitLog(QString("Onboarding step %1").arg(step)); }

    /// The window's first test, from holding Space on its button to the result copied out of it.
    QString firstTest(const QString& spoken)
    {
        // Space stays down until everything is spoken, as letting go is what ends the test. The
        // picture is taken before that, to show the window while it listens.
        app.keys->down(ScanCode::space);
        app.speak(spoken);
        app.savePicture("first-run-5-testing");
        app.keys->up(ScanCode::space);
        app.awaitLog("First test finished");
        app.savePicture("first-run-6-result");
        // Tab moves the keyboard from the button to the result, which is then selected whole and
        // copied.
        key("Tab");
        key("ctrl+a");
        key("ctrl+c");
        QString copied;
        // The clipboard may still hold something older, so it is read again until the word "total"
        // from the result turns up. If that never happens, the caller gets the last text read. An
        // ASSERT cannot stand here, because the function returns a value.
        EXPECT_TRUE(waitFor([&] { return (copied = UserClipboard::contents()).contains("total"); }));
        return copied;
    }
};

TEST_F(FirstRun, OwnKeysFromTheFirstLaunchToTheFirstDictation)
{
    // No account service is known, so the first run chooses the user's own keys.
    qunsetenv("TOLVANE_ACCOUNT_URL");
    // An editor is open behind the window all along: the test must type nothing into it.
    const Mousepad editor;
    app.launch();
    app.awaitLog("Setup: onboarding");
    app.awaitWindow(title);
    app.savePicture("first-run-1-welcome");

    key("Return");
    awaitStep(2);
    app.savePicture("first-run-2-permissions");
    key("Return");
    awaitStep(3);
    // The keyboard is already in the first of the three fields when the step appears, and Tab
    // leads on in the order used here.
    type(AssemblyAIStandIn::key);
    key("Tab");
    type(AnthropicStandIn::key);
    key("Tab");
    type(GroqStandIn::key);
    app.savePicture("first-run-3-keys");
    key("Return");
    awaitStep(4);
    // The wait is for the key typed last; the other two are then read once each.
    ASSERT_TRUE(waitFor([] { return storedSecret(rawValue(APIKeyName::groq)) == GroqStandIn::key; }));
    EXPECT_EQ(storedSecret(rawValue(APIKeyName::assemblyAI)), AssemblyAIStandIn::key);
    EXPECT_EQ(storedSecret(rawValue(APIKeyName::anthropic)), AnthropicStandIn::key);
    app.savePicture("first-run-4-test");

    const QString result = firstTest(sentence);
    // The result is the spoken sentence, an empty line, and then a line of figures that begins
    // with "STT ".
    EXPECT_TRUE(result.startsWith(sentence)) << result;
    EXPECT_TRUE(result.contains("\n\nSTT ")) << result;
    EXPECT_TRUE(Application::history().empty()) << "the test writes no history";
    EXPECT_EQ(editor.text(), "") << "the test types nowhere";

    // Return on the last step closes the window, and the settings are read only once it has gone.
    key("Return");
    ASSERT_TRUE(waitFor([&] { return !app.findWindow(title); }));
    EXPECT_TRUE(TolvaneSettings::load().onboardingCompleted);
    EXPECT_TRUE(TolvaneSettings::load().useOwnKeys);

    // Dictated text goes to the active window, so the editor has to come to the front first.
    editor.activate();
    app.dictate(sentence);
    EXPECT_TRUE(waitFor([&] { return editor.text() == sentence; })) << editor.text();
    app.savePicture("first-run-7-dictated");
    // Text in the editor does not prove that the history is written, so the entry is awaited
    // before the program is told to quit.
    ASSERT_TRUE(waitFor([] { return !Application::history().empty(); }));
    EXPECT_EQ(app.quit(), 0);

    // A second start in the same home shows that the finished setup was kept. The window's absence
    // is checked after the log line, since right after a launch it would prove nothing.
    app.launch();
    app.awaitLog("Setup: complete");
    EXPECT_FALSE(app.findWindow(title));
    EXPECT_EQ(app.quit(), 0);
}

// TOLVANE_ACCOUNT_URL is left as it is here, unlike in the tests with the user's own keys, so step
// 3 offers the sign-in form.
TEST_F(FirstRun, AnAccountIsSignedInWithAnEmailedCode)
{
    app.launch();
    app.awaitWindow(title);
    key("Return");
    awaitStep(2);
    key("Return");
    awaitStep(3);
    app.savePicture("account-1-sign-in");

    type("ana@example.com");
    key("Return");
    app.awaitLog("Sign-in code sent");
    type("111111");
    key("Return");
    app.awaitLog("Sign-in failed: signin.wrong_code");
    app.savePicture("account-2-wrong-code");
    EXPECT_FALSE(storedSecret(sessionTokenAccount));

    // No key clears the field first, so the refused digits must not be left in front of the new
    // ones.
    type(AccountStandIn::signInCode);
    key("Return");
    ASSERT_TRUE(waitFor([] { return storedSecret(sessionTokenAccount) == AccountStandIn::sessionToken; }));
    app.awaitLog("Signed in");
    EXPECT_FALSE(TolvaneSettings::load().useOwnKeys);
    app.savePicture("account-3-signed-in");

    // With the sign-in form gone, Return belongs to Continue again.
    key("Return");
    awaitStep(4);
    EXPECT_EQ(app.quit(), 0);
}

TEST_F(FirstRun, ClosingTheWindowDuringTheTestStopsTheMicrophone)
{
    qunsetenv("TOLVANE_ACCOUNT_URL");
    app.launch();
    const QString window = app.awaitWindow(title);
    // Return alone leads through steps 2, 3 and 4: the third step lets the user pass without
    // typing a key.
    for (int step = 2; step <= 4; ++step) {
        key("Return");
        awaitStep(step);
    }
    app.keys->down(ScanCode::space);
    // Without this wait, the later check for a closed microphone could pass before it had ever
    // opened.
    ASSERT_TRUE(waitFor(Application::isMicrophoneOpen));
    // The close control in the window's top left corner.
    outputOf("xdotool", {"mousemove", "--window", window, "30", "22", "click", "1"});
    EXPECT_TRUE(waitFor([] { return !Application::isMicrophoneOpen(); }));
    EXPECT_FALSE(app.findWindow(title));
    // Space is let go only now, so its release cannot be what closed the microphone.
    app.keys->up(ScanCode::space);
    EXPECT_EQ(app.quit(), 0);
}

// Opening a named pipe to read blocks until someone writes to it, so a program that simply opened
// these files would hang at its start.
TEST_F(FirstRun, APipeAsTheSettingsFileOrAnyOfTheUsersDefaultsHoldsNothingUpAndTheSetupBegins)
{
    // Each place where the settings library looks for the user's defaults, a private /etc/xdg among them.
    const QString user = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    app.systemConfiguration = scratchPath("xdg");
    // QSettings looks in a file for the application and falls back to one for the whole
    // organisation, in the user's folder and in the system's.
    const QStringList usersOwn{Files::join(user, "Tolvane/Tolvane.conf"),
                               Files::join(user, "Tolvane/Tolvane.conf.lock"), Files::join(user, "Tolvane.conf")};
    const QStringList systems{Files::join(*app.systemConfiguration, "Tolvane/Tolvane.conf"),
                              Files::join(*app.systemConfiguration, "Tolvane.conf")};
    makePipe(TolvaneSettings::fileURL());
    for (const QString& path : usersOwn + systems) {
        Files::makeFolder(Files::parent(path));
        makePipe(path);
    }

    app.launch();
    app.awaitWindow(title);
    EXPECT_EQ(app.quit(), 0);
    // The user's pipes are moved aside under a new name, neither read nor deleted.
    EXPECT_TRUE(isPipe(TolvaneSettings::fileURL() + ".unreadable"));
    for (const QString& path : usersOwn)
        EXPECT_TRUE(isPipe(path + ".unreadable")) << path;
    // Not ours to move.
    for (const QString& path : systems)
        EXPECT_TRUE(isPipe(path)) << path;
    EXPECT_THAT(app.log(), HasText("Read the user's defaults without fallbacks"));
    // The settings file's pipe is out of the way by now, so loading here does not block on it.
    EXPECT_TRUE(TolvaneSettings::load().accountModeChosen);
}

TEST(SetUpUser, UnderWaylandEachLaunchShowsWhatTheDesktopLacks)
{
    Application app;
    // Set in the test's own process, from which the program inherits it, and unset at the end
    // because a variable outlives its test.
    qputenv("XDG_SESSION_TYPE", "wayland");
    app.launch();
    app.awaitLog("Setup: permissions missing");
    app.awaitLog("Onboarding step 2");
    app.awaitWindow(title);
    app.savePicture("wayland-permissions");

    // The tray's item turns back to that step from wherever the window was left.
    outputOf("xdotool", {"key", "Return"});
    app.awaitLog("Onboarding step 3");
    outputOf("xdotool", {"key", "ctrl+w"});
    ASSERT_TRUE(waitFor([&] { return !app.findWindow(title); }));
    app.tray->choose("Hotkey inactive: Input Monitoring is missing…");
    // The launch has already logged this line once, so only a count of two proves that the tray
    // brought the step back.
    EXPECT_TRUE(waitFor([&] { return app.log().count("Onboarding step 2") == 2; }));
    app.awaitWindow(title);
    qunsetenv("XDG_SESSION_TYPE");
    EXPECT_EQ(app.quit(), 0);
}

TEST(OnboardingPreview, ShowsEachStepInItsAccountMode)
{
    AccessibleProgram::prepareEnvironment();
    Application app({.tray = false, .keyring = false});
    // Two words share the last step, since the test and its result are two states of it.
    const std::map<QString, QString> stepOf{{"welcome", "Welcome"},
                                            {"permissions", "Permissions"},
                                            {"account", "Microphone & account"},
                                            {"testing", "First test"},
                                            {"result", "First test"}};
    for (const auto& [word, step] : stepOf) {
        for (const bool ownKeys : {false, true}) {
            QStringList switches{"--onboarding=" + word};
            if (ownKeys)
                switches.append("--own-keys");
            const QString window = app.preview(switches);
            EXPECT_EQ(app.findWindow(title), window) << word.toStdString();
            EXPECT_EQ(TolvaneSettings::load().useOwnKeys, ownKeys) << word.toStdString();
            // Assistive technology reads which step is the current one, and that it is one item of a list.
            const AccessibleProgram onboarding(app.pid());
            // The first and last rows stand for the list. For "account" neither may be selected;
            // for "result" only "First test" may.
            for (const QString& row : {QString("Welcome"), QString("First test")}) {
                EXPECT_EQ(onboarding.role(row), "list item") << row.toStdString();
                EXPECT_EQ(onboarding.states(row).has(AtSpi::State::selected), row == step) << word.toStdString();
            }
            app.savePicture("preview-" + word + (ownKeys ? "-own-keys" : ""));
            EXPECT_EQ(app.quit(), 0);
        }
    }
}

} // namespace
} // namespace tolvane
