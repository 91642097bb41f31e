#include "TolvaneCore/Settings/KeychainKeyStore.h"
#include "TolvanePlatform/Base/Files.h"
#include "support/Application/AccessibleProgram.h"
#include "support/Application/Application.h"
#include "support/Base/Sandbox.h"
#include "support/Targets/Mousepad.h"

#include <QJsonDocument>
#include <QStandardPaths>

#include <map>

namespace tolvane {
namespace {

using enum ScanCode;

const QString sentence = "We meet at the studio on Friday.";
// The name contains the current shortcut, so it finds the button only while that is Right Alt.
const QString rightAltRecorder = "Shortcut: Right Alt. Click to record a new one.";

class RealSettings : public testing::Test {
protected:
    // The app member exists by now but is not launched, so the program starts with this
    // environment.
    RealSettings() { AccessibleProgram::prepareEnvironment(); }

    // The reference points into the program member, and stays good until that is filled again or
    // the test ends.
    AccessibleProgram& openSettings(const QString& section)
    {
        app.launch({"--open-settings", section});
        program.emplace(app.pid());
        program->awaitShowing("Settings");
        return *program;
    }

    // Asks only whether the lookup succeeds, so no secret is read into the test.
    [[nodiscard]] static bool holdsCredential(const char* account)
    {
        return succeeds("secret-tool", {"lookup", "service", "com.tolvane.mac", "account", account});
    }

    Application app;
    // Empty until a launch, because it needs the process id.
    std::optional<AccessibleProgram> program;
};

TEST_F(RealSettings, ARecordedChordIsStoredAndDictatesAtOnce)
{
    AccessibleProgram& settings = openSettings("general");
    settings.click(rightAltRecorder);
    settings.awaitShowing("esc cancels");
    // A plain letter is refused, but the recording goes on: the chord below is taken without
    // another click.
    app.keys->tap({a});
    settings.awaitShowing("Pick a function key, or add Ctrl, Alt or Super so you can still type it.");
    app.savePicture("refused");
    app.keys->tap({leftControl, leftAlt, space});

    ASSERT_TRUE(waitFor([] { return TolvaneSettings::load().dictationShortcut.asKey(); }));
    // Read as raw JSON besides load(), so that a change in the stored form shows even if writing
    // and reading still agree with each other.
    const QJsonObject stored = QJsonDocument::fromJson(Files::read(TolvaneSettings::fileURL())).object();
    EXPECT_EQ(stored["dictationShortcut"]["key"]["code"], 49);
    EXPECT_EQ(stored["dictationShortcut"]["key"]["modifiers"], 786432);
    settings.awaitShowing("Shortcut: Ctrl+Alt+Space. Click to record a new one.");
    app.savePicture("recorded");

    const Mousepad editor;
    // Pressed one by one, because the chord has to be held for as long as the sentence lasts. The
    // program was not restarted, so the new shortcut works at once.
    app.keys->down(leftControl);
    app.keys->down(leftAlt);
    app.keys->down(space);
    app.speak(sentence);
    app.keys->up(space);
    app.keys->up(leftAlt);
    app.keys->up(leftControl);
    EXPECT_TRUE(waitFor([&] { return editor.text() == sentence; })) << editor.text();
    EXPECT_EQ(app.quit(), 0);
}

TEST_F(RealSettings, HidingTheWindowWhileRecordingGivesTheHotkeyBack)
{
    AccessibleProgram& settings = openSettings("general");
    settings.click(rightAltRecorder);
    settings.awaitShowing("esc cancels");
    settings.click("Close window");
    // The dictation waits until the window has gone, as hiding it is what must end the recording.
    ASSERT_TRUE(waitFor([&] { return !app.findWindow("Tolvane"); }));

    const Mousepad editor;
    app.dictate(sentence);
    EXPECT_TRUE(waitFor([&] { return editor.text() == sentence; })) << editor.text();
    // The broken-off recording stored nothing. Right Alt is called rightOption in the settings.
    EXPECT_EQ(TolvaneSettings::load().dictationShortcut, Shortcut::modifier(HotkeyKey::rightOption));
}

TEST_F(RealSettings, LaunchAtLoginWritesAndRemovesTheAutostartEntry)
{
    const QString entry =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/autostart/tolvane.desktop";
    AccessibleProgram& settings = openSettings("general");
    settings.click("Launch at login");
    ASSERT_TRUE(waitFor([&] { return Files::exists(entry); }));
    // The path stands in quotation marks, which keep it one argument even with a space in it.
    EXPECT_THAT(QString::fromUtf8(Files::read(entry)), HasText("Exec=\"" + programPath("tolvane") + '"'));
    EXPECT_TRUE(waitFor([] { return TolvaneSettings::load().launchAtLogin; }));
    // The same control again, now switching off, which must remove the file and not just change
    // the setting.
    settings.click("Launch at login");
    EXPECT_TRUE(waitFor([&] { return !Files::exists(entry); }));
}

TEST_F(RealSettings, TheSetupAssistantOpensAgain)
{
    AccessibleProgram& settings = openSettings("general");
    settings.press("Open setup assistant");
    EXPECT_FALSE(app.awaitWindow("Welcome to Tolvane").isEmpty());
}

TEST_F(RealSettings, ItsControlsTellAssistiveTechnologyWhatKindTheyAre)
{
    // Each of these is a button underneath that becomes another kind after its button was named.
    const AccessibleProgram& settings = openSettings("keys");
    // The window was opened at its keys, yet controls from other sections are found as well, so no
    // change of section is needed.
    for (const auto& [name, role] : std::map<QString, QString>{{"Tolvane account", "radio button"},
                                                               {"My own keys", "radio button"},
                                                               {"Launch at login", "check box"},
                                                               {"English", "check box"}})
        EXPECT_EQ(settings.role(name), role) << name.toStdString();
}

TEST_F(RealSettings, AChangedKeyIsUsedByTheNextDictation)
{
    AccessibleProgram& settings = openSettings("keys");
    settings.click("Anthropic (Claude)");
    // Selects the key that is already there, so that the typed one replaces it and is not added to
    // it.
    app.keys->tap({leftControl, a});
    outputOf("xdotool", {"type", "--delay", "20", "anthropic-changed-key"});
    app.keys->tap({tab});
    // A new store is made for each try, so every look goes to the keyring afresh. refresh() has to
    // report nothing before the key is compared.
    ASSERT_TRUE(waitFor([] {
        const KeychainKeyStore keys("com.tolvane.mac");
        return !keys.refresh() && keys.key(APIKeyName::anthropic) == QString("anthropic-changed-key");
    }));

    const Mousepad editor;
    app.dictate(sentence);
    ASSERT_TRUE(waitFor([&] { return !editor.text().isEmpty(); }));
    // The last request is the one to judge, as it belongs to the dictation made after the change.
    const auto requests = app.services.anthropic.requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back().headers.at("x-api-key"), "anthropic-changed-key");
}

TEST_F(RealSettings, SigningOutLeavesNoCredentialInTheKeyring)
{
    app.settings.useOwnKeys = false;
    // Signs the user in from outside before the launch. The token is handed over as input, not as
    // an argument.
    outputOf("secret-tool", {"store", "--label=Tolvane", "service", "com.tolvane.mac", "account", sessionTokenAccount},
             AccountStandIn::sessionToken);
    AccessibleProgram& settings = openSettings("account");
    settings.awaitShowing("Tolvane Meetings · Active");
    app.savePicture("account");
    settings.click("Sign out");
    ASSERT_TRUE(waitFor([] { return !holdsCredential(sessionTokenAccount); }));
    EXPECT_FALSE(holdsCredential(inviteCodeAccount));
    settings.awaitShowing("Invite code");
    app.savePicture("signed-out");
    // The service is told as well, and that request may come later than the change in the keyring,
    // so it has a wait of its own.
    EXPECT_TRUE(waitFor([&] { return !app.services.account.requests("POST /v1/auth/signout").empty(); }));

    // Signed out, the tray offers to sign in again, which leads back here.
    EXPECT_THAT(app.tray->menu(), testing::Contains("Sign in…"));
    outputOf("xdotool", {"key", "ctrl+w"});
    ASSERT_TRUE(waitFor([&] { return !app.findWindow("Tolvane"); }));
    app.tray->choose("Sign in…");
    app.awaitWindow("Tolvane");
    settings.awaitShowing("Invite code");
}

TEST_F(RealSettings, ASecondLaunchOpensTheFirstOnesSettings)
{
    app.launch();
    // Stays attached to the first process throughout, so what it shows later was opened there and
    // not in a second program.
    program.emplace(app.pid());
    EXPECT_FALSE(program->shows("Settings"));
    // The second process ends by itself with 0 once it has passed its wish on to the first.
    EXPECT_EQ(app.launchAgain(), 0);
    program->awaitShowing("Dictation shortcut");
    EXPECT_TRUE(app.findWindow("Tolvane").has_value());

    EXPECT_EQ(app.launchAgain({"--open-settings", "keys"}), 0);
    // The keys are scrolled into view.
    ASSERT_TRUE(waitFor([&] { return program->extents("Tolvane").contains(program->extents("Groq")); }))
        << program->extents("Groq").y();
    app.savePicture("second-launch");
}

} // namespace
} // namespace tolvane
