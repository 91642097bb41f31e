/*
 * Operates the settings page as a user would and checks the result mainly in the stored settings,
 * which `TolvaneSettings::load` reads afresh, and in the keyring. Settings changed through
 * `AppState` reach the open page without a wait, whereas answers from the keyring, the services
 * and the sound server arrive later and are waited for. Sections for developers exist only in
 * developer mode, so tests of those switch it on before they look for their controls.
 */
#include "SettingsFixture.h"
#include "Tolvane/Settings/GeneralPane.h"
#include "Tolvane/Settings/ShortcutRecorder.h"
#include "Tolvane/State/AccountUsageModel.h"
#include "TolvaneCore/Storage/UserDefaults.h"
#include "TolvanePlatform/Base/Files.h"
#include "support/Diagnostics/RecordedDiagnostics.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QScrollBar>
#include <QStandardPaths>

namespace tolvane {
namespace {

using namespace testing;
using SettingsViewTest = SettingsFixture;

// Index 0 records the dictation shortcut and 1 the command shortcut; `at` needs an index that
// exists.
ShortcutRecorder& recorder(QWidget& window, int index)
{
    return *window.findChildren<ShortcutRecorder*>().at(index);
}

void startRecording(ShortcutRecorder& recorder)
{
    Widgets::click(*recorder.findChild<QAbstractButton*>());
    ASSERT_TRUE(recorder.isRecording());
}

TEST_F(SettingsViewTest, AChordIsRecordedAndStoredWhileTheHotkeysStandAside)
{
    open();
    startRecording(recorder(window, 0));
    EXPECT_TRUE(shows("esc cancels"));
    // The modifiers passed along are those held before the key went down, as X reports them: none
    // for Ctrl, Ctrl for Alt, and both for Space. The chord is complete when Space is pressed, so
    // no release is sent.
    key(QEvent::KeyPress, Qt::Key_Control, ScanCode::leftControl);
    key(QEvent::KeyPress, Qt::Key_Alt, ScanCode::leftAlt, Qt::ControlModifier);
    key(QEvent::KeyPress, Qt::Key_Space, ScanCode::space, Qt::ControlModifier | Qt::AltModifier, " ");

    // 0xC0000 is 0x40000 + 0x80000, one bit for each of the two held modifiers, and the same
    // number as the 786432 in the JSON below. This is a stored format: changing the numbers would
    // make saved shortcuts unreadable.
    const Shortcut expected = Shortcut::key(49, 0xC0000, "Space");
    EXPECT_EQ(TolvaneSettings::load().dictationShortcut, expected);
    EXPECT_EQ(TolvaneSettings::load().dictationShortcut.toJson(),
              QJsonObject({{"key", QJsonObject({{"code", 49}, {"modifiers", 786432}, {"label", "Space"}})}}));
    // One `true` at the start and one `false` at the end. A missing `false` would leave the
    // hotkeys set aside after the recording.
    EXPECT_THAT(recording, ElementsAre(true, false));
    EXPECT_FALSE(recorder(window, 0).isRecording());
    EXPECT_TRUE(shows("Shortcut: Ctrl+Alt+Space. Click to record a new one."));
    Widgets::savePicture(window, "recorded");
}

TEST_F(SettingsViewTest, ARecorderThatHasListenedGivesTheEditKeysBackToTheFields)
{
    // The field "New application" belongs to a developer section and would not be there otherwise.
    state.editSettings([](TolvaneSettings& settings) { settings.developerMode = true; });
    open();
    startRecording(recorder(window, 0));
    tap(Qt::Key_Escape, ScanCode::escape);
    ASSERT_FALSE(recorder(window, 0).isRecording());
    Widgets::expectEditKeys(window, "New application");
}

TEST_F(SettingsViewTest, APlainLetterIsRefusedUntilEscapeAndHidingEndsTheRecording)
{
    const Shortcut before = state.settings().commandShortcut;
    open();
    startRecording(recorder(window, 1));
    // A letter without modifiers would fire during ordinary typing, so it is refused, and the
    // recorder goes on listening instead of ending.
    tap(Qt::Key_A, ScanCode::a, {}, "a");
    EXPECT_TRUE(shows(ShortcutRecording::refusalHint()));
    EXPECT_TRUE(recorder(window, 1).isRecording());
    Widgets::savePicture(window, "refused");
    tap(Qt::Key_Escape, ScanCode::escape);
    EXPECT_FALSE(recorder(window, 1).isRecording());
    // The hint stays until the next recording.
    EXPECT_TRUE(shows(ShortcutRecording::refusalHint()));

    startRecording(recorder(window, 1));
    EXPECT_FALSE(shows(ShortcutRecording::refusalHint()));
    // A recorder that went on listening unseen would keep the hotkeys set aside, so hiding the
    // page must end it, with the old shortcut kept.
    window.hide();
    EXPECT_FALSE(recorder(window, 1).isRecording());
    EXPECT_EQ(recording.back(), false);
    EXPECT_EQ(state.settings().commandShortcut, before);
}

TEST_F(SettingsViewTest, AShortcutOfManyKeysWidensItsKey)
{
    open();
    const Keycap& key = *recorder(window, 0).findChild<Keycap*>();
    // The width for the shortcut that is set by default, which the single modifier at the end has
    // to bring back exactly.
    const int usual = key.width();
    constexpr qint64 f5 = 96;
    state.editSettings([](TolvaneSettings& settings) {
        settings.dictationShortcut = Shortcut::key(f5, Shortcut::Modifier::all, "F5");
    });
    EXPECT_GT(key.width(), usual);
    // `section` takes the part of the name before its first blank. The key must have room for that
    // text, and the button around it grows by the same amount.
    EXPECT_GE(key.width(), QFontMetrics(Fonts::system(15)).horizontalAdvance(key.accessibleName().section(' ', 0, 0)));
    EXPECT_EQ(recorder(window, 0).findChild<QAbstractButton*>()->width(), key.width());
    state.editSettings(
        [](TolvaneSettings& settings) { settings.dictationShortcut = Shortcut::modifier(HotkeyKey::rightOption); });
    EXPECT_EQ(key.width(), usual);
}

TEST_F(SettingsViewTest, TheSameShortcutTwiceIsWarnedOf)
{
    open();
    const QString warning = "Both shortcuts are the same. Pick another one for commands.";
    EXPECT_FALSE(shows(warning));
    startRecording(recorder(window, 1));
    // A modifier alone counts when it is released without another key in between; on the press it
    // could still become part of a chord.
    key(QEvent::KeyPress, Qt::Key_AltGr, ScanCode::rightAlt);
    key(QEvent::KeyRelease, Qt::Key_AltGr, ScanCode::rightAlt);
    // The dictation shortcut is not touched here, so the warning also shows that right Option is
    // its default.
    EXPECT_EQ(state.settings().commandShortcut, Shortcut::modifier(HotkeyKey::rightOption));
    EXPECT_TRUE(shows(warning));

    startRecording(recorder(window, 1));
    key(QEvent::KeyPress, Qt::Key_Super_R, ScanCode::rightSuper);
    key(QEvent::KeyRelease, Qt::Key_Super_R, ScanCode::rightSuper, Qt::MetaModifier);
    EXPECT_FALSE(shows(warning));
}

TEST_F(SettingsViewTest, LanguagesAreChosenInOrderAndLeftOut)
{
    state.editSettings([](TolvaneSettings& settings) { settings.languageCodes = {"ro", "en"}; });
    open();
    // By keyboard: the chip moves up among the chosen ones and keeps the focus.
    auto& german = Widgets::find<Chip>(window, "German");
    // The chip is moved and not made anew: the same object must still have the focus after the
    // Space key has chosen it. German joins at the end, after "ro" and "en".
    german.setFocus();
    tap(Qt::Key_Space, ScanCode::space, {}, " ");
    EXPECT_EQ(TolvaneSettings::load().languageCodes, (QStringList{"ro", "en", "de"}));
    EXPECT_EQ(QApplication::focusWidget(), &german);
    click("Romanian");
    EXPECT_EQ(TolvaneSettings::load().languageCodes, (QStringList{"en", "de"}));

    // The chosen ones lead, on the screen and for the Tab key.
    auto chips = window.findChildren<Chip*>();
    // `findChildren` follows the object tree and not the screen, so the chips are sorted by row
    // and then by column to get the reading order.
    std::ranges::sort(chips, [](const Chip* one, const Chip* other) {
        return std::pair(one->y(), one->x()) < std::pair(other->y(), other->x());
    });
    QStringList shown;
    for (const Chip* chip : chips)
        shown.append(chip->objectName());
    // Romanian, just left out, comes first among those not chosen, directly behind the two chosen
    // ones.
    EXPECT_EQ(shown.mid(0, 3), (QStringList{"en", "de", "ro"}));
    EXPECT_EQ(chips[0]->nextInFocusChain(), chips[1]);
    EXPECT_EQ(chips[1]->nextInFocusChain(), chips[2]);
    EXPECT_TRUE(Widgets::find<Chip>(window, "German").isChecked());
    EXPECT_FALSE(Widgets::find<Chip>(window, "Romanian").isChecked());

    // A language that the catalog does not offer is shown while it is chosen, and goes once it is not.
    state.editSettings([](TolvaneSettings& settings) { settings.languageCodes = {"uk", "en"}; });
    // Found by its code, which is the object name, as the catalog has no name to offer for it.
    ASSERT_EQ(window.findChild<Chip*>("uk")->isChecked(), true);
    window.findChild<Chip*>("uk")->click();
    EXPECT_EQ(TolvaneSettings::load().languageCodes, QStringList{"en"});
    // Waited for, since the chip may outlive its own click for a moment.
    EXPECT_TRUE(waitFor([&] { return !window.findChild<Chip*>("uk"); }));
}

TEST_F(SettingsViewTest, LaunchAtLoginWritesAndRemovesTheAutostartEntry)
{
    const QString entry =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/autostart/tolvane.desktop";
    open();
    // The same switch is clicked twice: the first click writes the entry and the second removes
    // it, and the stored setting has to agree with the file.
    click("Launch at login");
    EXPECT_TRUE(Files::exists(entry));
    EXPECT_TRUE(state.settings().launchAtLogin);
    click("Launch at login");
    EXPECT_FALSE(Files::exists(entry));
    EXPECT_FALSE(TolvaneSettings::load().launchAtLogin);
}

TEST_F(SettingsViewTest, SwitchesAndTheHandsFreeLimitAreStored)
{
    open();
    click("Learn from my corrections");
    click("Send error reports");
    // One click leads to 960 s, which is 16 minutes. The two switches above go off with one click,
    // so they are on by default.
    click("Increase Hands-free limit");
    const TolvaneSettings stored = TolvaneSettings::load();
    EXPECT_FALSE(stored.learnFromCorrections);
    EXPECT_FALSE(stored.sendErrorReports);
    EXPECT_EQ(stored.handsFreeMaxSeconds, 960s);
    click("Open setup assistant");
    EXPECT_EQ(onboardingRequests, 1);
}

TEST(GeneralPane, OffersDeveloperModeOnlyOnceUnlocked)
{
    // Each call makes a new state and a new pane, so the second one sees the value stored in
    // between. Background work is stopped before the state goes out of scope.
    const auto offers = [] {
        AppState state;
        GeneralPane pane(state, {});
        Widgets::show(pane);
        const bool shown = Widgets::shows(pane, "Developer mode");
        if (shown) {
            Widgets::click(pane, "Developer mode");
            EXPECT_TRUE(TolvaneSettings::load().developerMode);
        }
        stopBackgroundWork(30s);
        return shown;
    };
    EXPECT_FALSE(offers());
    userDefaults().setValue("developerTools", true);
    EXPECT_TRUE(offers());
}

TEST_F(SettingsViewTest, WordsAndTimeSavedAreCountedByPeriod)
{
    // The minutes saved fit typing at 40 words a minute less the time spoken: 400 / 40 - 1 = 9,
    // and for both dictations 480 / 40 - 1 = 11. The second dictation lies two months back, so it
    // counts just towards the total.
    state.usage->recordDictation(400, 60s, clock.now());
    state.usage->recordDictation(80, 0s, clock.now().addMonths(-2));
    state.bumpHistoryVersion();
    open();
    EXPECT_TRUE(shows("Today: 400 words in 1 dictation · 9 min saved"));
    EXPECT_TRUE(shows("This month: 400 words in 1 dictation · 9 min saved"));
    EXPECT_TRUE(shows("All time: 480 words in 2 dictations · 11 min saved"));
}

TEST_F(SettingsViewTest, DeveloperSectionsShowOnlyInDeveloperMode)
{
    open();
    EXPECT_FALSE(shows("recognition"));
    EXPECT_FALSE(shows("styles"));
    EXPECT_TRUE(shows("keys"));
    EXPECT_THAT(Widgets::texts(Widgets::find(window, "permissions")),
                IsSupersetOf({"Microphone", "Accessibility", "Input Monitoring"}));
    // Switched while the page is open: the sections have to appear without it being opened again.
    state.editSettings([](TolvaneSettings& settings) { settings.developerMode = true; });
    EXPECT_TRUE(shows("recognition"));
    EXPECT_TRUE(shows("styles"));
    EXPECT_TRUE(shows("costs"));
}

TEST_F(SettingsViewTest, ARequestedSectionIsScrolledToAndCleared)
{
    // A request made before the page is visible is kept until it can scroll, which takes a moment
    // after opening; hence the wait. Clearing it afterwards lets the same section be requested
    // again.
    state.setSettingsSection(SettingsSection::keys);
    open();
    ASSERT_TRUE(waitFor([&] { return !state.settingsSection(); }));
    const auto* scroll = window.findChild<ScrollArea*>();
    EXPECT_GT(scroll->verticalScrollBar()->value(), 0);

    // On an open page the request is handled at once, and the general section is the top of the
    // page, at scroll value 0.
    state.setSettingsSection(SettingsSection::general);
    EXPECT_EQ(state.settingsSection(), std::nullopt);
    EXPECT_EQ(scroll->verticalScrollBar()->value(), 0);
}

TEST_F(SettingsViewTest, ThePageEndsWithItsLastSectionAndTheLanguagesKeepToTheirRow)
{
    open();
    const auto* scroll = window.findChild<ScrollArea*>();
    // The languages wrap, so their height depends on the width. The narrower window is the harder
    // case, as it needs more lines of chips.
    for (const int width : {900, 600}) {
        window.resize(width, 700);
        processEvents();
        const QWidget* last = view->section(SettingsSection::keys);
        const int lastBottom = last->mapTo(scroll->widget(), QPoint(0, last->height())).y();
        // Below it only the page's margin, not the room that one language to a line would take.
        EXPECT_LE(scroll->widget()->height() - lastBottom, 24) << width;

        // The row below the languages is found from its switch by walking up the parents; the
        // switch has to be inside an `InstrumentRow` for the walk to end. No chip may reach below
        // the top of that row.
        QWidget* nextRow = &Widgets::find<HardwareSwitch>(window, "Launch at login");
        while (!qobject_cast<InstrumentRow*>(nextRow))
            nextRow = nextRow->parentWidget();
        const int nextTop = nextRow->mapTo(&window, QPoint()).y();
        for (const Chip* chip : window.findChildren<Chip*>())
            EXPECT_LE(chip->mapTo(&window, QPoint(0, chip->height())).y(), nextTop) << width;
    }
}

TEST_F(SettingsViewTest, TheMicrophoneIsChosenAmongThoseThatComeAndGo)
{
    open();
    auto& picker = Widgets::find<Picker>(window, "Microphone");
    EXPECT_EQ(picker.currentText(), "System default");
    // The picker is already open on the page when sound starts, so the device must be added to it
    // while it is showing.
    keyring.desktop.startSound();
    ASSERT_TRUE(waitFor([&] { return picker.findText("Microphone") >= 0; }));
    Widgets::pick(window, "Microphone", "Microphone");
    EXPECT_EQ(TolvaneSettings::load().microphoneUID, PrivateDesktop::microphone);

    // Removing the device must not remove the choice: the entry goes from the list, but the
    // current text still names what is stored, marked as not connected. That way the microphone is
    // used again when it returns.
    keyring.desktop.stopSound();
    ASSERT_TRUE(waitFor([&] { return picker.findText("Microphone") < 0; }));
    EXPECT_EQ(picker.currentText(), "microphone (not connected)");
    Widgets::pick(window, "Microphone", "System default");
    // The system default is stored as no choice at all, not as a device of its own.
    EXPECT_EQ(TolvaneSettings::load().microphoneUID, std::nullopt);
}

TEST_F(SettingsViewTest, KeysAreStoredMaskedAndTheModeSwitched)
{
    open();
    auto& groq = Widgets::find<SecureField>(window, "Groq");
    EXPECT_EQ(groq.echoMode(), QLineEdit::Password);
    type("Groq", "  gsk-typed  ");
    // Typing alone does not store a key. The signal, which Qt sends on Return or when the field
    // loses the focus, is emitted here by hand, and the blanks around the key are cut off.
    Q_EMIT groq.editingFinished();
    ASSERT_TRUE(waitFor([&] { return state.keychain->key(APIKeyName::groq) == QString("gsk-typed"); }));
    // A store of its own reads the keyring itself, so a key that sat merely in the state's copy
    // would not pass.
    EXPECT_EQ(KeychainKeyStore("com.tolvane.mac").refresh(), std::nullopt);
    EXPECT_EQ(KeychainKeyStore("com.tolvane.mac").key(APIKeyName::groq), "gsk-typed");

    // An emptied field removes the key; it does not store an empty one.
    type("Groq", "");
    Q_EMIT groq.editingFinished();
    ASSERT_TRUE(waitFor([&] { return !state.keychain->key(APIKeyName::groq); }));

    Widgets::pick(window, "Services", "My own keys");
    EXPECT_TRUE(TolvaneSettings::load().useOwnKeys);
    Widgets::pick(window, "Services", "Tolvane account");
    EXPECT_FALSE(TolvaneSettings::load().useOwnKeys);
}

TEST_F(SettingsViewTest, AnEnvFileBringsItsKeys)
{
    const QString file = Files::join(QDir::homePath(), ".env");
    // Three lines but two keys: the quotes around the Groq value are taken off, and OTHER is not a
    // known name and is not counted.
    Files::write(file, "ANTHROPIC_API_KEY=sk-from-file\nGROQ_API_KEY=\"gsk-from-file\"\nOTHER=1\n");
    open();
    click("Import .env file…");
    auto* dialog = window.findChild<QFileDialog*>();
    ASSERT_NE(dialog, nullptr);
    // As the user types it, since the field has the focus.
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(file);
    // `accept` is protected in `QFileDialog`, so it is invoked by name.
    QMetaObject::invokeMethod(dialog, "accept");
    EXPECT_TRUE(waitFor([&] { return shows("Imported 2 keys."); }));
    EXPECT_EQ(state.keychain->key(APIKeyName::anthropic), "sk-from-file");
    EXPECT_EQ(state.keychain->key(APIKeyName::groq), "gsk-from-file");
}

// Catches the pages that would open in a browser and collects their addresses. The handler is set
// for the whole process, so an object of this class must exist before the click and go before the
// next one is made. As a `QObject` declared in a source file, it needs the `.moc` include at the
// end.
class OpenedPages : public QObject {
    Q_OBJECT

public:
    OpenedPages() { QDesktopServices::setUrlHandler("https", this, "open"); }
    ~OpenedPages() override { QDesktopServices::unsetUrlHandler("https"); }

    QList<QUrl> urls;

public Q_SLOTS:
    void open(const QUrl& url) { urls.append(url); }
};

TEST_F(SettingsViewTest, AnInviteCodeSignsInAndSignOutForgetsIt)
{
    const RecordedDiagnostics diagnostics;
    open();
    type("Invite code", "not a code");
    click("Use code");
    EXPECT_TRUE(shows("That doesn't look like an invite code."));
    // Exactly one problem, recorded with the account screen; a second report of the same refusal
    // would fail here.
    EXPECT_THAT(diagnostics.problems(), ElementsAre(DiagnosticsEvent::Problem{{DiagnosticsCode::Name::signinBadInvite},
                                                                              DiagnosticsScreen::account}));

    // An en dash, blanks and lower case are accepted between the parts, and the words around the
    // code are ignored.
    type("Invite code", "Your code: qx test–aaaa bbbb 1234, enjoy");
    click("Use code");
    ASSERT_TRUE(waitFor([&] { return shows("Tolvane Meetings · Active"); })) << Widgets::texts(window).join(" | ");
    // `keys` is separate from the state's store, so it has to be refreshed before each look at the
    // keyring.
    EXPECT_EQ(keys.refresh(), std::nullopt);
    EXPECT_EQ(keys.inviteCode(), AccountStandIn::inviteCode);
    EXPECT_FALSE(TolvaneSettings::load().useOwnKeys);
    EXPECT_FALSE(shows("Delete account…")) << "only an e-mail sign-in has an account to delete";
    // The month as words, not as the service writes it.
    const QString used = "$1.25 of $5.00 used in " + QLocale().toString(QDate(2026, 3, 1), "MMMM yyyy");
    // Compares the beginning alone, so the line may go on after the month.
    EXPECT_TRUE(std::ranges::any_of(Widgets::texts(window), [&](const QString& text) { return text.startsWith(used); }))
        << Widgets::texts(window).join(" | ");

    const OpenedPages pages;
    click("Manage subscription");
    ASSERT_TRUE(waitFor([&] { return !pages.urls.empty(); }));
    EXPECT_EQ(pages.urls.front(), QUrl("https://billing.invalid/portal"));
    Widgets::savePicture(window, "signed-in");

    click("Sign out");
    ASSERT_TRUE(waitFor([&] { return shows("Invite code"); }));
    EXPECT_EQ(keys.refresh(), std::nullopt);
    EXPECT_EQ(keys.inviteCode(), std::nullopt);
    // Signing out must leave neither kind of credential behind, whichever one was used to sign in.
    EXPECT_EQ(keys.sessionToken(), std::nullopt);
}

TEST_F(SettingsViewTest, AnEmailedCodeSignsIn)
{
    state.setSettingsSection(SettingsSection::account);
    open();
    ASSERT_TRUE(waitFor([&] { return !state.settingsSection(); }));
    Widgets::savePicture(window, "signed-out");
    type("Email", "ana@example.com");
    click("Email me a code");
    ASSERT_TRUE(waitFor([&] { return shows("We emailed a code to ana@example.com."); }));
    type("Sign-in code", AccountStandIn::signInCode);
    click("Sign in");
    ASSERT_TRUE(waitFor([&] { return shows("Tolvane Meetings · Active"); })) << Widgets::texts(window).join(" | ");
    // An emailed code yields a session token and not an invite code, and with it the offer to
    // delete the account.
    EXPECT_EQ(state.sessionToken(), AccountStandIn::sessionToken);
    EXPECT_FALSE(TolvaneSettings::load().useOwnKeys);
    EXPECT_TRUE(shows("Delete account…"));
}

TEST_F(SettingsViewTest, TheAccountIsDeletedOnlyAfterConfirmation)
{
    // Puts the session in directly, which leaves out the sign-in form; the mode has to be switched
    // as well for the account to be in use.
    ASSERT_TRUE(state.keychain->setSessionToken(AccountStandIn::sessionToken));
    state.editSettings([](TolvaneSettings& settings) { settings.useOwnKeys = false; });
    open();
    ASSERT_TRUE(waitFor([&] { return shows("Delete account…"); }));

    const OpenedPages pages;
    click("Subscribe");
    ASSERT_TRUE(waitFor([&] { return !pages.urls.empty(); }));
    EXPECT_EQ(pages.urls.front(), QUrl("https://billing.invalid/checkout"));

    click("Delete account…");
    // The entry with the ellipsis just asks. Cancel must leave the session alone, and the second
    // round confirms with "Delete account", without the ellipsis.
    click("Cancel");
    EXPECT_TRUE(state.sessionToken().has_value());
    click("Delete account…");
    click("Delete account");
    ASSERT_TRUE(waitFor([&] { return !state.sessionToken(); }));
    EXPECT_TRUE(waitFor([&] { return shows("Invite code"); }));
    EXPECT_EQ(keys.refresh(), std::nullopt);
    EXPECT_EQ(keys.sessionToken(), std::nullopt);
}

TEST_F(SettingsViewTest, PricesAreEditedAndCostsFollowThem)
{
    state.editSettings([](TolvaneSettings& settings) { settings.developerMode = true; });
    // 3600 s are one hour, so the cost equals the price per hour: $0.45 first and $0.50 after the
    // edit. The amounts in lei follow at about 4.55 to the dollar.
    state.usage->recordAudio("assemblyai", 3600s, clock.now());
    open();
    EXPECT_TRUE(shows("$0.4500 · 2.05 lei"));
    auto& price = Widgets::find<TextField>(window, "Audio, $ per hour: AssemblyAI");
    type("Audio, $ per hour: AssemblyAI", "0.5");
    Q_EMIT price.editingFinished();
    EXPECT_EQ(TolvaneSettings::load().prices.assemblyAIPerHour, 0.5);
    EXPECT_TRUE(shows("$0.5000 · 2.27 lei"));

    // A negative price is refused and the field goes back to the last valid one, so the stored
    // price and the one shown stay the same.
    type("Audio, $ per hour: AssemblyAI", "-1");
    Q_EMIT price.editingFinished();
    EXPECT_TRUE(shows("A price is a number of at least 0, such as 0.45."));
    EXPECT_EQ(price.text(), "0.5");

    auto& output = Widgets::find<TextField>(window, "claude-haiku-5-5 output");
    type("claude-haiku-5-5 output", "0.75");
    Q_EMIT output.editingFinished();
    EXPECT_EQ(TolvaneSettings::load().prices.models.at("claude-haiku-5-5").output, 0.75);
}

TEST_F(SettingsViewTest, RecognitionChoicesStayInTheirRanges)
{
    state.editSettings([](TolvaneSettings& settings) { settings.developerMode = true; });
    open();
    Widgets::pick(window, "Live provider", "Groq");
    Widgets::pick(window, "Mode", "Streaming");
    Widgets::pick(window, "Cleanup model", "claude-sonnet-5-5");
    // More clicks than the range has steps, to show that the value stops at 20 instead of growing
    // further.
    for (int i = 0; i < 25; ++i)
        click("Increase Skip cleanup up to");
    const TolvaneSettings stored = TolvaneSettings::load();
    EXPECT_EQ(stored.primaryProvider, "groq");
    EXPECT_EQ(stored.transcriptionMode, "streaming");
    EXPECT_EQ(stored.cleanupModel, "claude-sonnet-5-5");
    EXPECT_EQ(stored.skipLLMWordThreshold, 20);
}

TEST_F(SettingsViewTest, ApplicationsAndTitleRulesAreAddedAndRemoved)
{
    state.editSettings([](TolvaneSettings& settings) { settings.developerMode = true; });
    open();
    // The blanks around the identifier must go, or the style would be stored under a name that no
    // application has.
    type("New application", " org.gnome.Geary ");
    Widgets::pick(window, "Style of the new application", "Email");
    click("Add application");
    EXPECT_EQ(TolvaneSettings::load().appStyles.bundleStyles.at("org.gnome.Geary"), DictationStyle::email);

    // By keyboard: the rows are made anew, and the focus stays where it was.
    Widgets::find(window, "Style of org.gnome.Geary").setFocus(Qt::TabFocusReason);
    Widgets::pick(window, "Style of org.gnome.Geary", "Formal");
    EXPECT_EQ(TolvaneSettings::load().appStyles.bundleStyles.at("org.gnome.Geary"), DictationStyle::formal);
    // Looked up anew by name, because the widget that had the focus before the change may be gone
    // with its row.
    ASSERT_TRUE(QApplication::focusWidget());
    EXPECT_EQ(Widgets::nameOf(QApplication::focusWidget()), "Style of org.gnome.Geary");
    Widgets::find(window, "Remove org.gnome.Geary").setFocus(Qt::TabFocusReason);
    click("Remove org.gnome.Geary");
    EXPECT_FALSE(TolvaneSettings::load().appStyles.bundleStyles.contains("org.gnome.Geary"));
    ASSERT_TRUE(QApplication::focusWidget());
    // With its row removed, the focus passes to another Remove key, so a keyboard user does not
    // have to start from the top of the page.
    EXPECT_TRUE(Widgets::nameOf(QApplication::focusWidget()).startsWith("Remove "));

    type("New title word", "Proton");
    Widgets::pick(window, "Style of the new title word", "Email");
    click("Add rule");
    // New rules are added behind the existing ones, so the last rule is the one just made.
    EXPECT_EQ(TolvaneSettings::load().appStyles.browserTitleRules.back(), (TitleRule{"Proton", DictationStyle::email}));
    click("Remove Gmail");
    // Outlook moves up to the front once Gmail is gone: removing a rule keeps the order of the
    // others.
    EXPECT_EQ(TolvaneSettings::load().appStyles.browserTitleRules.front().keyword, "Outlook");
}

// Does without the fixture, which starts the keyring first; here the state has to come up while
// none is running.
TEST(SettingsViewBeforeTheKeyring, AModePickedMeanwhileOutlivesTheFirstAnswer)
{
    PrivateDesktop desktop;
    const StandIns services;
    AppState state;
    ASSERT_TRUE(waitFor([&] { return !state.readingKeys(); }));
    QWidget window;
    window.setLayout(vstack({new SettingsView(state, {})}, 0));
    Widgets::show(window);
    // Showing the page may start another reading, so the pick waits until that one is over too.
    ASSERT_TRUE(waitFor([&] { return !state.readingKeys(); }));
    Widgets::pick(window, "Services", "My own keys");

    desktop.startKeyring();
    // Has the keys read again now that a keyring runs. The first real answer finds no keys, and it
    // must not undo the mode that the user picked in the meantime.
    state.needKeys();
    ASSERT_TRUE(waitFor([&] { return !state.readingKeys() && !state.keyringUnanswered(); }));
    EXPECT_TRUE(TolvaneSettings::load().useOwnKeys);
    EXPECT_TRUE(stopBackgroundWork(30s));
}

} // namespace
} // namespace tolvane

#include "SettingsViewTest.moc"
