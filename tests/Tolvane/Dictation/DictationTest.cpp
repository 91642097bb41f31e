#include "DictationFixture.h"

namespace tolvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class DictationTest : public DictationFixture {
protected:
    /// Leaves a take waiting for its transcript until the service is released.
    void dictateStalled()
    {
        services.groq.script("POST", Reply::stall());
        holdAndSpeak(dictationKey);
        // Returns only once the request has arrived, so that what the test does next surely
        // happens while the transcript is outstanding.
        ASSERT_TRUE(waitFor([&] { return !services.groq.requests("POST").empty(); }));
    }
};

TEST_F(DictationTest, AHeldKeyTypesWhatWasSaidAndKeepsItsRecords)
{
    state.editSettings([](TolvaneSettings& settings) {
        settings.microphoneUID = "headset";
        settings.appStyles.bundleStyles["Editor"] = DictationStyle::messaging;
    });
    press(dictationKey);
    EXPECT_EQ(status(), Status::listening);
    EXPECT_TRUE(pillIsShown());
    // The key is down but no sound has come yet; the flag turns true with the first samples from
    // speak().
    EXPECT_FALSE(state.audioFlowing());
    EXPECT_EQ(microphone->requestedDevice, "headset");

    speak();
    EXPECT_TRUE(state.audioFlowing());
    // The live text has to arrive while the key is still held, so it is awaited before the
    // release.
    EXPECT_TRUE(waitFor([&] { return state.partialText() == u"see you tomorrow"; }));

    // The style is that of where the user spoke, and the history names where the text went.
    desktop.workspace->front = FrontApp{.bundleID = "Other", .name = "Other"};
    release(dictationKey);
    EXPECT_FALSE(microphone->isRunning());
    awaitWriting();

    const HistoryEntry entry = state.history->entries().at(0);
    EXPECT_THAT(entry.cleaned, HasText("you tomorrow"));
    EXPECT_EQ(desktop.field->text(), entry.cleaned);
    EXPECT_EQ(entry.raw, "see you tomorrow");
    EXPECT_EQ(entry.style, DictationStyle::messaging);
    EXPECT_EQ(entry.appName, "Other");
    EXPECT_EQ(entry.mode, "dictation");
    EXPECT_TRUE(entry.latencies.insert);
    EXPECT_EQ(state.activity->month(clock.now()).words, 3);
    EXPECT_THAT(actions(), ElementsAre("dictation_start ok", "dictation_finish ok"));

    // The pill lingers briefly after a successful take, and is gone half a second later.
    clock.advance(0.5s);
    EXPECT_EQ(status(), Status::idle);
    EXPECT_FALSE(pillIsShown());
}

TEST_F(DictationTest, ATapOrAnotherKeyCancelsAndSilenceTypesNothing)
{
    tap(dictationKey);
    EXPECT_EQ(status(), Status::idle);
    // Two taps in a row would start a hands-free take, so a second passes before the key goes down
    // again.
    clock.advance(1s);

    press(dictationKey);
    speak();
    tap(letterA);
    EXPECT_EQ(status(), Status::idle);
    EXPECT_FALSE(microphone->isRunning());
    release(dictationKey);

    // The key is held long enough to count, but the microphone delivers nothing. The take fails
    // quietly: the status goes back to idle and no transcription is requested.
    press(dictationKey);
    clock.advance(1s);
    release(dictationKey);
    awaitWriting();

    EXPECT_EQ(status(), Status::idle);
    EXPECT_THAT(services.groq.requests("POST"), IsEmpty());
    // The tap gives the first entry, the take broken off by another key the next two, and the
    // silent take the last. The silent one has no "dictation_start ok", as no sound ever flowed.
    EXPECT_THAT(actions(), ElementsAre("dictation_start cancelled", "dictation_start ok", "dictation_start cancelled",
                                       "dictation_finish failed dictation.no_text"));
}

TEST_F(DictationTest, ADoubleTapRecordsUntilTheNextPress)
{
    tap(dictationKey);
    tap(dictationKey);
    speak();
    // Other keys cancel a held take, but not a hands-free one, during which the user may type; the
    // command key starts nothing either.
    tap(letterA);
    tap(commandKey);
    EXPECT_EQ(status(), Status::listening);
    EXPECT_TRUE(state.isHandsFree());

    tap(dictationKey);
    awaitWriting();
    EXPECT_EQ(desktop.field->text(), "See you tomorrow.");
    EXPECT_FALSE(microphone->isRunning());
}

TEST_F(DictationTest, EveryTakeHasALimit)
{
    // After the two taps, the speech and 88 s, at most 89.2 s have passed, so the take still runs;
    // 1.5 s more crosses the limit of 90 s. The message counts whole minutes, which turns 90 s
    // into "1-minute".
    state.editSettings([](TolvaneSettings& settings) { settings.handsFreeMaxSeconds = 90s; });
    tap(dictationKey);
    tap(dictationKey);
    speak();
    clock.advance(88s);
    EXPECT_EQ(status(), Status::listening);
    clock.advance(1.5s);
    EXPECT_EQ(state.lastMessage(), "1-minute limit reached, writing it out");
    awaitWriting();

    // A held key has a limit too, but not the 1 s set here: the take still listens after 6 s and
    // is written out by 6.6 s, before the key is released. That late release must not add a third
    // entry.
    state.editSettings([](TolvaneSettings& settings) { settings.handsFreeMaxSeconds = 1s; });
    press(dictationKey);
    speak(6s);
    EXPECT_EQ(status(), Status::listening);
    speak(0.6s);
    awaitWriting();
    release(dictationKey);
    EXPECT_EQ(state.history->entries().size(), 2);
}

TEST_F(DictationTest, PausingFinishesTheTakeAndSilencesTheKeys)
{
    tap(dictationKey);
    tap(dictationKey);
    speak();
    // The fixture connects settingsChanged to the controller's rebuild(), so this edit stops the
    // microphone at once. What was said so far is still written, not dropped.
    state.editSettings([](TolvaneSettings& settings) { settings.paused = true; });
    EXPECT_FALSE(microphone->isRunning());
    awaitWriting();
    EXPECT_EQ(desktop.field->text(), "See you tomorrow.");

    holdAndSpeak(dictationKey);
    holdAndSpeak(commandKey);
    EXPECT_EQ(status(), Status::paused);

    state.editSettings([](TolvaneSettings& settings) { settings.paused = false; });
    press(dictationKey);
    EXPECT_EQ(status(), Status::listening);
}

TEST_F(DictationTest, AnEarlierTakeLeavesARunningCommandAlone)
{
    dictateStalled();
    press(commandKey);
    speak();

    services.groq.release();
    // The first entry in the history shows that the earlier take has been written while the
    // command is still recording. Its end must not touch the status, the command flag or the pill,
    // which now belong to the command.
    ASSERT_TRUE(waitFor([&] { return state.historyVersion() == 1; }));
    speak();
    EXPECT_EQ(status(), Status::listening);
    EXPECT_TRUE(state.isCommandMode());
    EXPECT_TRUE(pillIsShown());

    release(commandKey);
    awaitWriting();
    // Nothing is selected in the field, so the command itself fails and leaves the text of the
    // first take in place.
    EXPECT_EQ(state.status().code, "SELECT");
    EXPECT_EQ(desktop.field->text(), "See you tomorrow.");
}

TEST_F(DictationTest, ThePillSaysWritingUntilTheLastTakeIsWritten)
{
    dictateStalled();
    // This tap is too short to be a take. Cancelling it must bring back the status of the take
    // that is still being written, not idle.
    tap(dictationKey);
    clock.advance(0.5s);
    EXPECT_EQ(status(), Status::processing);
    EXPECT_TRUE(pillIsShown());

    services.groq.release();
    awaitWriting();
    EXPECT_EQ(status(), Status::idle);
}

TEST_F(DictationTest, APasswordFieldGetsNothingAndLeavesNoHistory)
{
    desktop.field->kind = AccessibleElement::Role::password;
    dictate();
    EXPECT_EQ(state.status(),
              TolvaneStatus::notice("COPIED", "Password field: Tolvane doesn't type into it. The text is on the "
                                              "clipboard, press Ctrl+V."));
    EXPECT_EQ(desktop.clipboard->text(), "See you tomorrow.");
    EXPECT_EQ(desktop.field->text(), "");
    EXPECT_THAT(state.history->entries(), IsEmpty());

    // Nor does the notice's end cut into the next take.
    press(dictationKey);
    // Four seconds are meant to outlast the notice, whose timer is still pending when the key goes
    // down.
    speak(4s);
    EXPECT_EQ(status(), Status::listening);
    EXPECT_TRUE(pillIsShown());
}

TEST_F(DictationTest, WithoutHistoryOnlyTheUsageGrows)
{
    state.editSettings([](TolvaneSettings& settings) { settings.historyEnabled = false; });
    dictate();
    EXPECT_EQ(state.usage->wordStats().words, 3);
    // The word count of the usage doesn't depend on the history setting, whereas the daily
    // activity does and stays empty.
    EXPECT_EQ(state.activity->month(clock.now()), DayActivity());
    EXPECT_THAT(state.history->entries(), IsEmpty());
    EXPECT_EQ(state.historyVersion(), 0);
}

TEST_F(DictationTest, MicrophoneTroubleIsShownAndTheNextPressWorks)
{
    microphone->grantedAccess = CaptureAccess::noSoundServer;
    // A missing sound server is shown as "NO MIC", yet reported under the same code as a refused
    // permission.
    tap(dictationKey);
    EXPECT_EQ(state.status().code, "NO MIC");
    clock.advance(1s);

    microphone->grantedAccess = CaptureAccess::authorized;
    microphone->startError = std::make_exception_ptr(AudioError::noInputDevice());
    tap(dictationKey);
    // With the 0.1 s of the tap, the error is still shown 3.6 s after the press and gone at 4.6 s.
    clock.advance(3.5s);
    EXPECT_EQ(state.status(), TolvaneStatus::error("MIC ERR", "There is no microphone"));
    clock.advance(1s);
    EXPECT_EQ(status(), Status::idle);
    EXPECT_THAT(actions(), ElementsAre("dictation_start failed audio.permission_denied",
                                       "dictation_start failed audio.no_input_device"));

    microphone->startError = nullptr;
    press(dictationKey);
    // Losing the microphone in the middle of a take doesn't end it: the reason appears in place of
    // the live text, and the status stays at listening.
    microphone->interrupt("The microphone disconnected");
    EXPECT_EQ(state.partialText(), "The microphone disconnected");
    EXPECT_EQ(status(), Status::listening);
}

TEST_F(DictationTest, ATakeWithoutTextSaysWhy)
{
    // Here sound was recorded but no transcript came of it, so the user is told, unlike after a
    // silent take.
    services.setSpeech("");
    dictate();
    EXPECT_EQ(state.status().code, "NO TEXT");
    EXPECT_THAT(state.status().message, HasText("No text came back: "));
    EXPECT_THAT(state.history->entries(), IsEmpty());
}

TEST_F(DictationTest, ARefusedAccountEndsTheTakeAtOnce)
{
    // The refusal answers every request to the account, and ends the take while the key is still
    // down. The later release therefore has nothing to finish.
    services.account.script("", Reply::error(402, "limit_reached"), HttpStandIn::always);
    press(dictationKey);
    ASSERT_TRUE(waitFor([&] { return status() == Status::error; }));
    EXPECT_FALSE(microphone->isRunning());
    release(dictationKey);

    // An account error stays for more than 14 s, far longer than a microphone error, and is gone
    // by 15.5 s.
    clock.advance(14s);
    EXPECT_EQ(state.status().code, "ACCOUNT");
    clock.advance(1.5s);
    EXPECT_EQ(status(), Status::idle);
}

TEST_F(DictationTest, ATakeWithoutLiveTextIsStillWritten)
{
    // The pause affects only the live text; the transcription after the release still supplies the
    // words. The flag is cleared again when the take is over.
    services.account.changeUsage({{"livePaused", true}});
    press(dictationKey);
    EXPECT_TRUE(waitFor([&] { return state.livePaused(); }));
    speak();
    release(dictationKey);
    awaitWriting();
    EXPECT_EQ(desktop.field->text(), "See you tomorrow.");
    EXPECT_FALSE(state.livePaused());
}

TEST_F(DictationTest, ReinsertingTypesLaterAndRecordsNothing)
{
    controller.reinsert("Again", DiagnosticsScreen::menu);
    // Typing is delayed, so the clock has to move before the text can appear.
    clock.advance(0.35s);
    EXPECT_TRUE(waitFor([&] { return desktop.field->text() == u"Again"; }));

    // With no focused element and a frozen workspace the text can't be typed, which leads to a
    // notice. The problem is filed under the screen passed to reinsert().
    desktop.accessibility->focused = nullptr;
    desktop.workspace->isFrozen = true;
    controller.reinsert("Again", DiagnosticsScreen::dashboard);
    clock.advance(0.35s);
    ASSERT_TRUE(waitFor([&] { return status() == Status::notice; }));
    EXPECT_THAT(state.status().message, HasText("Couldn't type it in directly."));
    EXPECT_EQ(diagnostics.problems().at(0).screen, DiagnosticsScreen::dashboard);
    EXPECT_THAT(state.history->entries(), IsEmpty());
}

/// The keyring is slow to answer, as at login, and the shortcut is heard before the keys are known.
class SlowKeyringTest : public DictationFixture {
protected:
    SlowKeyringTest() : SlowKeyringTest({.paused = true}) {}
    explicit SlowKeyringTest(Keyring keyring) : DictationFixture(keyring) {}

    void readKeys()
    {
        // Waits for the read to end, since resuming the keyring only lets it go on.
        session.resumeKeyring();
        ASSERT_TRUE(waitFor([&] { return !state.readingKeys(); }));
    }

    /// The bytes of sound that each batch pass was given.
    [[nodiscard]] std::vector<qsizetype> transcribed() const
    {
        // A request without WAV samples counts as 0 bytes, so it would show up in the comparison
        // instead of being skipped.
        std::vector<qsizetype> sizes;
        for (const Received& request : services.groq.requests("POST"))
            sizes.push_back(request.wavSamples().value_or(QByteArray()).size());
        return sizes;
    }
};

class WithoutKeysTest : public SlowKeyringTest {
protected:
    WithoutKeysTest() : SlowKeyringTest({.signedIn = false, .paused = true}) {}
};

/// The program starts ahead of the desktop's keyring.
class LateKeyringTest : public DictationFixture {
protected:
    LateKeyringTest() : DictationFixture({.running = false}) {}
};

class LockedKeyringTest : public DictationFixture {
protected:
    LockedKeyringTest() : DictationFixture({.locked = true}) {}
};

TEST_F(SlowKeyringTest, ATakeBegunBeforeTheKeysWaitsForThemAndKeepsAllItsSound)
{
    constexpr qsizetype bytesPerSecond = 32'000;

    // One take ends before the keys are known, the next begins before them and ends after.
    holdAndSpeak(dictationKey);
    // The second take starts while the first still waits for the keys. Neither may open a live
    // session yet, but both have to keep their sound.
    press(dictationKey);
    speak();
    EXPECT_EQ(status(), Status::listening);
    EXPECT_THAT(services.live.takes(), IsEmpty());
    readKeys();
    // The live text begins with what was said before.
    EXPECT_TRUE(waitFor([&] { return !state.partialText().isEmpty(); }));
    speak();
    release(dictationKey);
    ASSERT_TRUE(waitFor([&] { return state.history->entries().size() == 2; }));

    EXPECT_EQ(desktop.field->text(), "See you tomorrow.See you tomorrow.");
    EXPECT_THAT(actions(),
                ElementsAre("dictation_start ok", "dictation_start ok", "dictation_finish ok", "dictation_finish ok"));
    // One second was spoken in the first take and two in the second, one of them before the keys
    // were known: 32,000 and 64,000 bytes. The two requests may arrive in either order.
    EXPECT_THAT(transcribed(), UnorderedElementsAre(bytesPerSecond, 2 * bytesPerSecond));
}

TEST_F(WithoutKeysTest, ATakeSaysThatAKeyIsMissingOnlyOnceTheKeyringHasAnswered)
{
    // Without a key, the take would fail at once.
    holdAndSpeak(dictationKey);
    // This wait is expected to run out: the take must stay in processing, without any message,
    // until the keyring answers.
    EXPECT_FALSE(waitFor([&] { return status() != Status::processing; }, 1s));
    EXPECT_EQ(state.lastMessage(), std::nullopt);

    readKeys();
    awaitWriting();
    EXPECT_THAT(state.status().message, HasText("No text came back: "));
    EXPECT_THAT(state.history->entries(), IsEmpty());
}

TEST_F(LateKeyringTest, EachTakeReadsTheKeyringAgainUntilItAnswers)
{
    ASSERT_TRUE(state.keyringUnanswered());
    dictate();
    EXPECT_EQ(state.status().code, "KEYRING");
    EXPECT_THAT(state.status().message, HasText("The keyring didn't answer, so no key could be read."));
    // An unanswered read says nothing about which keys exist, so it must not settle the choice
    // between account and own keys.
    EXPECT_FALSE(TolvaneSettings::load().accountModeChosen) << "chosen from a keyring that gave no answer";

    // The keyring appears with a session token between two takes. The second take finds it without
    // a restart of the controller.
    session.startKeyring();
    ASSERT_TRUE(KeychainKeyStore("com.tolvane.mac").setSessionToken(AccountStandIn::sessionToken));
    dictate();
    EXPECT_EQ(desktop.field->text(), "See you tomorrow.");
    EXPECT_EQ(state.history->entries().size(), 1U);
    EXPECT_THAT(actions(), ElementsAre("dictation_start ok", "dictation_finish failed", "dictation_start ok",
                                       "dictation_finish ok"));
    EXPECT_FALSE(TolvaneSettings::load().useOwnKeys);
}

TEST_F(LockedKeyringTest, ATakeSaysThatTheKeyringIsStillLocked)
{
    dictate();
    EXPECT_EQ(state.status().code, "KEYRING");
    // A locked keyring shares the "KEYRING" code with one that doesn't answer; only the message
    // tells them apart.
    EXPECT_THAT(state.status().message, HasText("The keyring is still locked, so no key could be read."));
    EXPECT_THAT(state.history->entries(), IsEmpty());
}

} // namespace
} // namespace tolvane
