#include "OnboardingFixture.h"
#include "Tolvane/Design/Kit.h"
#include "TolvaneCore/Audio/AudioError.h"
#include "TolvaneCore/History/HistoryStore.h"
#include "support/Audio/Sounds.h"
#include "support/Services/SyntheticSpeech.h"

#include <QTest>

namespace tolvane {
namespace {

using namespace testing;

const QString sentence = "see you tomorrow";

class FirstTestTest : public OnboardingFixture {
protected:
    FirstTestTest()
    {
        useOwnKeys(true);
        EXPECT_TRUE(state.keychain->set(AssemblyAIStandIn::key, APIKeyName::assemblyAI) &&
                    state.keychain->set(AnthropicStandIn::key, APIKeyName::anthropic) &&
                    state.keychain->set(GroqStandIn::key, APIKeyName::groq));
        // Sets what the services hear in any speech, whatever sound is played.
        services.setSpeech(sentence);
    }

    FirstTest& test = flow.test();

    /// Holds, speaks and lets go, and returns the result.
    QString take(const QByteArray& sound)
    {
        test.press();
        microphone->play(sound);
        test.release();
        // Until this turns false, text() still holds the progress message and not the result.
        EXPECT_TRUE(waitFor([&] { return !test.isFinishing(); }));
        return test.text();
    }
};

TEST_F(FirstTestTest, ATakeShowsItsTextAndLatenciesAndGoesNowhereElse)
{
    showAt(OnboardingFlow::firstTest);
    auto& button = Widgets::find<GlassRecordButton>(window, "Hold to talk");
    const QPoint centre = button.rect().center();
    QTest::mousePress(&button, Qt::LeftButton, {}, centre);
    ASSERT_TRUE(test.isRecording());
    EXPECT_TRUE(microphone->isRunning());
    EXPECT_TRUE(shows("Let go when you're done"));
    microphone->play(syntheticSpeechPCM(1s));
    Widgets::savePicture(window, "onboarding-recording");
    QTest::mouseRelease(&button, Qt::LeftButton, {}, centre);

    EXPECT_FALSE(microphone->isRunning());
    EXPECT_EQ(test.text(), "Writing…");
    EXPECT_EQ(button.phase(), GlassRecordButton::Phase::writing);
    // The first take is still being written, so this press must be ignored and the number of
    // starts stays at 1.
    test.press();
    EXPECT_EQ(microphone->starts, 1) << "nothing starts while the take is finishing";

    ASSERT_TRUE(waitFor([&] { return !test.isFinishing(); }));
    // The transcript, an empty line and the latencies, in that order.
    const QStringList lines = test.text().split('\n');
    ASSERT_EQ(lines.size(), 3) << test.text();
    EXPECT_TRUE(lines[0].contains("tomorrow", Qt::CaseInsensitive)) << lines[0];
    EXPECT_TRUE(lines[1].isEmpty());
    EXPECT_TRUE(lines[2].startsWith("STT ") && lines[2].contains(" · total ") && lines[2].contains(u" \u00B7 "))
        << lines[2];
    EXPECT_TRUE(shows("done"));
    EXPECT_EQ(button.phase(), GlassRecordButton::Phase::idle);
    Widgets::savePicture(window, "onboarding-result");

    // Pending writes go to disk first. Otherwise the empty history below could just mean that an
    // entry hadn't been written yet.
    state.flush();
    EXPECT_THAT(HistoryStore(HistoryStore::fileURL()).entries(), IsEmpty());
    EXPECT_EQ(state.historyVersion(), 0);
}

TEST_F(FirstTestTest, WithoutAMicrophoneEachPressReportsOnce)
{
    microphone->grantedAccess = CaptureAccess::noDevice;
    test.press();
    // A second press without a release belongs to the same hold and adds no report. The press
    // after the release is a new one, which makes two reports for three presses.
    test.press();
    EXPECT_EQ(test.text(), "No microphone is connected.");
    EXPECT_FALSE(test.isRecording());
    test.release();
    test.press();
    test.release();
    EXPECT_THAT(problemCodes(), ElementsAre("audio.permission_denied", "audio.permission_denied"));
    EXPECT_EQ(microphone->starts, 0);
}

TEST_F(FirstTestTest, AMicrophoneThatFailsToStartSaysWhy)
{
    microphone->startError = std::make_exception_ptr(AudioError::noInputDevice());
    test.press();
    EXPECT_EQ(test.text(), describe(AudioError::noInputDevice()));
    EXPECT_FALSE(test.isRecording());
    EXPECT_FALSE(test.isFinishing());
    // Letting go after a failed start must not begin a finish or report a second problem.
    test.release();
    EXPECT_EQ(problemCodes().size(), 1);
}

TEST_F(FirstTestTest, ASilentTakeAsksToCheckTheMicrophone)
{
    EXPECT_EQ(take(Sounds::silence(1s)), "I didn't hear anything. Check the microphone.");
    EXPECT_THAT(problemCodes(), Contains("dictation.no_text"));
}

TEST_F(FirstTestTest, ClosingTheWindowStopsTheMicrophone)
{
    showAt(OnboardingFlow::firstTest);
    test.press();
    ASSERT_TRUE(microphone->isRunning());
    // The button is still held here, so closing has to end the take itself, with no release to do
    // it and nothing left finishing.
    window.close();
    EXPECT_FALSE(microphone->isRunning());
    EXPECT_FALSE(test.isRecording());
    EXPECT_FALSE(test.isFinishing());

    // The same window still works.
    Widgets::show(window);
    EXPECT_TRUE(take(syntheticSpeechPCM(1s)).contains("tomorrow", Qt::CaseInsensitive));
}

TEST(FirstTestBeforeTheKeyring, EachPressAsksTheKeyringOnceAndAHeldOneRecordsOnceItAnswers)
{
    PrivateDesktop desktop;
    const StandIns services;
    AppState state;
    // Lets the reading at startup end first, so that the readings seen below were begun by a
    // press.
    ASSERT_TRUE(waitFor([&] { return !state.readingKeys(); }));
    // Owned by the FirstTest below through its unique_ptr. The plain pointer is kept to count the
    // starts and is good only while that object lives.
    auto* const microphone = new FakeCapture;
    FirstTest test(state, std::unique_ptr<CaptureSource>(microphone));

    test.press();
    EXPECT_TRUE(state.readingKeys());
    EXPECT_EQ(test.text(), "Reading the keys from the keyring…");
    ASSERT_TRUE(waitFor([&] { return !state.readingKeys(); }));
    EXPECT_EQ(test.text(), "The keyring didn't answer, so no key could be read. Try again once it runs.");
    // The pointer moving while the button is held presses again.
    test.press();
    // Still the same hold, so the keyring isn't asked again. Only a press after a release tries
    // once more.
    EXPECT_FALSE(state.readingKeys());
    test.release();
    EXPECT_EQ(microphone->starts, 0);

    desktop.startKeyring();
    test.press();
    EXPECT_TRUE(state.readingKeys());
    // No further press is needed: the button is still held when the keys arrive, so recording
    // starts by itself, and just once.
    ASSERT_TRUE(waitFor([&] { return test.isRecording(); }));
    test.release();
    EXPECT_TRUE(waitFor([&] { return !test.isFinishing(); }));
    EXPECT_EQ(microphone->starts, 1);
    // This test has no fixture to do it, so it stops the background work itself while the state
    // and the desktop still exist.
    EXPECT_TRUE(stopBackgroundWork(30s));
}

} // namespace
} // namespace tolvane
