/*
 * Gives the meeting tests a recorder fed by two fake captures and a test clock, with mock clients
 * that answer with fixed texts. A test plays sound into the captures, stops, and waits until the
 * recorder is no longer busy.
 */
#pragma once

#include "Tolvane/Meeting/MeetingRecorder.h"
#include "Tolvane/State/AppState.h"
#include "TolvanePlatform/Base/Background.h"
#include "support/Audio/FakeCapture.h"
#include "support/Audio/Sounds.h"
#include "support/Base/TestClock.h"
#include "support/Base/Testing.h"
#include "support/Services/MockLLMClient.h"
#include "support/Services/MockTranscription.h"

namespace tolvane {

/// A recorder over real stores, which hears what the test plays. There is no key, so a queued job stays queued.
class RecorderFixture : public testing::Test {
protected:
    static constexpr auto screen = DiagnosticsScreen::menu;
    static constexpr auto spoken = "We ship on Friday.";
    static constexpr auto summary = "## Plan\n- [ ] Ana: send the offer";

    RecorderFixture()
    {
        state.editSettings([](TolvaneSettings& settings) {
            settings.languageCodes = {"en-US", "EN", "auto", "ro_RO"};
        });
        // The recorder was built before this body changed the settings, so it is reset to take up
        // their languages. The four codes come down to "en" and "ro".
        recorder.reset();
    }

    // Runs before the members are destroyed, while the objects that background work may use still
    // exist.
    ~RecorderFixture() override { stopBackgroundWork(30s); }

    /// Both sides talk for that long.
    void talk(Seconds length)
    {
        clock.advance(length);
        microphone->play(Sounds::tone(length));
        systemSound->play(Sounds::tone(length));
    }

    void stopAndWait()
    {
        recorder.stop(screen);
        // A timeout ends only this helper, not the calling test, which goes on to its own checks.
        ASSERT_TRUE(waitFor([&] { return !recorder.isBusy(); }));
    }

    TestClock clock;
    AppState state{clock};
    const std::shared_ptr<FakeCapture> microphone = std::make_shared<FakeCapture>();
    const std::shared_ptr<FakeCapture> systemSound = std::make_shared<FakeCapture>();
    MeetingEquipment::Clients clients{
        std::make_shared<MockBatchTranscriber>("groq", QString(spoken)),
        std::make_shared<MockLLMClient>(MockLLMClient::Fixed{summary}),
    };
    // Built from the state and both captures, so it stays declared after them.
    MeetingRecorder recorder{state, {microphone, systemSound, [this](const auto&, const auto&) { return clients; }}};
};

} // namespace tolvane
