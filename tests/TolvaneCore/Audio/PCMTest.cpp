/*
 * Checks the arithmetic on raw PCM: length, loudness, trimming, splitting, the WAV header and
 * cutting a stream into chunks. The expected values rest on one format, 16 kHz mono with 16-bit
 * samples, so 32000 bytes are one second and 1600 bytes are 50 ms. The sound helpers build takes
 * of known length, and the expected pieces are byte ranges of the same take, so a cut that is off
 * by one sample fails.
 */
#include "TolvaneCore/Audio/PCM.h"

#include "TolvaneCore/Audio/PCMChunker.h"
#include "support/Audio/Sounds.h"
#include "support/Base/Testing.h"

namespace tolvane {
namespace {

using namespace Sounds;
using testing::ElementsAre;
using testing::SizeIs;

TEST(PCM, MeasuresLengthAndLoudness)
{
    // The odd byte is half a sample and adds no length; alone, as in the next check, it has no
    // peak either.
    EXPECT_EQ(PCM::seconds(silence(1s) + 'x'), 1s);
    EXPECT_EQ(PCM::peakLevel("x"), 0);
    EXPECT_EQ(PCM::peakLevel(silence(50ms) + constant(100, -32768)), 1);

    EXPECT_EQ(TargetAudio::level({}), 0);
    EXPECT_EQ(TargetAudio::level(silence(1s)), 0);
    EXPECT_EQ(TargetAudio::level(constant(800, -32768)), 1);
    // 328 is about a hundredth of full scale yet gives 0.3, so the level does not follow amplitude
    // in a straight line.
    EXPECT_NEAR(TargetAudio::level(constant(800, 328)), 0.3, 0.001);
}

TEST(PCM, TrimsToTheVoiceAndItsPadding)
{
    const QByteArray take = silence(500ms) + tone(500ms) + silence(1s);
    // The voice starts at 500 ms and lasts 500 ms. With 250 ms kept on either side, the result
    // starts at byte 8000 and is 32000 bytes long.
    EXPECT_EQ(PCM::trimSilence(take, 16000, 250ms), take.sliced(5 * 1600, 20 * 1600));
    // Padding longer than the take stops at its ends.
    EXPECT_EQ(PCM::trimSilence(take, 16000, 10s), take);

    // Without both a voice and a silence to compare, or with just 200 ms of sound, the take comes
    // back whole.
    for (const QByteArray& unjudged : {silence(2s), tone(2s), silence(150ms) + tone(50ms)})
        EXPECT_EQ(PCM::trimSilence(unjudged, 16000, 0s), unjudged);
}

TEST(PCM, SplitsInTheMiddleOfTheEarliestQuietestWindow)
{
    const QByteArray take = tone(2s) + silence(100ms) + tone(2s);
    // The silence begins at byte 64000. Its first 50 ms window ends at 65600, so the cut falls in
    // the middle, at 64800; the second window is as quiet but later.
    EXPECT_THAT(PCM::split(take, 3.9s, 2s), ElementsAre(take.first(64800), take.sliced(64800)));
    // With no range to search, the cuts fall at each full 2 s and the last 100 ms are left over.
    EXPECT_THAT(PCM::split(take, 2s, 0s), ElementsAre(SizeIs(64000), SizeIs(64000), SizeIs(3200)));
    EXPECT_EQ(PCM::split(tone(3s), 3s, 1s).size(), 1U);
    EXPECT_THAT(PCM::split({}, 3s, 1s), SizeIs(1));
}

TEST(PCM, WrapsAsWav)
{
    // Sizes are little-endian: 0x26 is 38, the 36 header bytes that follow the size field plus 2
    // bytes of sound.
    EXPECT_EQ(PCM::wav("ab").toHex(), "52494646"
                                      "26000000"
                                      "57415645666d7420"
                                      "1000000001000100"
                                      "803e0000007d0000"
                                      "02001000"
                                      "6461746102000000"
                                      "6162");
}

TEST(PCMChunker, CutsWholeChunksAndKeepsTheRest)
{
    const QByteArray sound = tone(1s, 0.3, 333).first(5000);
    PCMChunker chunker;
    // 1000 bytes are held back. With the next 4000 they make three chunks of 1600 and a rest of
    // 200, which flush() hands out once.
    EXPECT_THAT(chunker.append(sound.first(1000)), SizeIs(0));
    EXPECT_THAT(chunker.append(sound.sliced(1000)),
                ElementsAre(sound.first(1600), sound.sliced(1600, 1600), sound.sliced(3200, 1600)));
    EXPECT_EQ(chunker.flush(), sound.last(200));
    EXPECT_EQ(chunker.flush(), std::nullopt);
}

} // namespace
} // namespace tolvane
