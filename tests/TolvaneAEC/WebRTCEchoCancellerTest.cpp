/*
 * Runs synthesized speech through MeetingEchoCleaner with the WebRTC canceller, then calls that
 * canceller's frame interface directly. The fixture holds the far speaker's words, and its tests
 * supply the near track. The cleaned sound goes to a scratch file, which is decoded again to
 * measure what was kept. Both tracks start at offset 0, so the echo's delay lies in the samples
 * themselves.
 */
#include "TolvaneAEC/WebRTCEchoCanceller.h"

#include "TolvaneAEC/tolvane_aec.h"
#include "TolvaneCore/Audio/AudioFileStream.h"
#include "TolvaneCore/Audio/MeetingEchoCleaner.h"
#include "TolvaneCore/Audio/PCM.h"
#include "support/Audio/Sounds.h"
#include "support/Base/Sandbox.h"
#include "support/Base/Testing.h"
#include "support/Desktop/PrivateDesktop.h"

#include <cmath>

namespace tolvane {
namespace {

using namespace Sounds;

QByteArray speech(const QString& text, const QString& voice)
{
    return AudioFileReader::pcm16(synthesizeSpeech(text, voice));
}

class RealEcho : public testing::Test {
protected:
    [[nodiscard]] MeetingEchoCleaner::Outcome clean(const QByteArray& near) const
    {
        return MeetingEchoCleaner::clean(wavFile("me.wav", near), 0s,
                                         wavFile("them.wav", mix(silence(PCM::seconds(near)), call)), 0s, output,
                                         WebRTCEchoCanceller(), {});
    }

    const QByteArray call =
        speech("The quarterly numbers came in above the forecast, mostly because shipping costs fell. "
               "Next month we will open the second warehouse and hire four more people. "
               "Please send me your questions about the budget before Thursday afternoon. "
               "After that the plan goes to the board, and we cannot change it any more.",
               "en");
    const QByteArray answer = speech("Thank you, that sounds good to me. I will write up my notes tonight.", "en+f3");
    const QString output = scratchPath("clean.m4a");
};

TEST_F(RealEcho, IsRemovedWhileTheNearSpeakerIsKept)
{
    // The call returns 100 ms late at half strength. The second of padding lets it end before the
    // answer, which therefore starts at echo.size() in the cleaned file.
    const QByteArray echo = mix(silence(PCM::seconds(call) + 1s), silence(100ms) + call, 0.5);
    EXPECT_GE(clean(echo + answer).removed, 10);

    const QByteArray kept = AudioFileReader::pcm16(output).mid(echo.size(), answer.size());
    // The loss is measured in decibels: an answer kept at half its level would give 20 * log10(2)
    // = 6.02 and fail.
    EXPECT_LT(20 * std::log10(PCM::rms(answer) / PCM::rms(kept)), 3);
}

TEST_F(RealEcho, IsNotFoundWhereThereIsNone)
{
    EXPECT_LT(clean(answer.repeated(4)).removed, MeetingEchoCleaner::echoEvidence);
}

TEST(WebRTCEchoCanceller, ServesItsFourRatesAndRefusesTheRest)
{
    // A frame lasts 10 ms, so rate / 100 gives 80, 160, 320 and 480 samples. An output of 10
    // samples is too short at each of these rates, and process must refuse it.
    for (const int rate : {8000, 16000, 32000, 48000}) {
        const auto frames = WebRTCEchoCanceller().makeFrames(rate);
        ASSERT_TRUE(frames);
        std::vector<qint16> frame(rate / 100);
        EXPECT_TRUE(frames->process(frame, frame)) << rate;
        EXPECT_FALSE(frames->process(frame, std::span(frame).first(10)));
    }
    EXPECT_FALSE(WebRTCEchoCanceller().makeFrames(44100));
    EXPECT_EQ(tolvane_aec_frame_length(nullptr), 0);
    EXPECT_EQ(tolvane_aec_process(nullptr, nullptr, nullptr), -1);
}

} // namespace
} // namespace tolvane
