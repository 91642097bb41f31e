/*
 * Feeds synthetic speech and silence to the chunker and checks where it cuts and what it drops. An
 * append returns the chunks it could complete, and a flush hands over what is left. The audio is
 * 16-bit little-endian PCM at 32000 bytes a second.
 */
#include "TolvaneCore/Meetings/MeetingChunker.h"

#include "support/Base/Testing.h"
#include "support/Services/SyntheticSpeech.h"

namespace tolvane {
namespace {

QByteArray silence(Seconds length)
{
    return {qRound(length.count() * 32000), '\0'};
}

TEST(MeetingChunker, CutsAfterTheFirstClearPauseOfTheLastFiveSeconds)
{
    // The pause from 27 s to 27.2 s is cut 50 ms in, at 27.05. A pause ending at 25 s comes before
    // the last five of the 30 seconds, and speech that is merely quieter is no pause, so both are
    // cut at 30.
    const struct {
        QByteArray pcm;
        double firstCut;
    } cases[] = {
        {syntheticSpeechPCM(31s), 30},
        {silence(31s), 30},
        {syntheticSpeechPCM(27s) + silence(0.2s) + syntheticSpeechPCM(4s), 27.05},
        {syntheticSpeechPCM(24s) + silence(1s) + syntheticSpeechPCM(6s), 30},
        {syntheticSpeechPCM(27s) + syntheticSpeechPCM(1s, 0.2) + syntheticSpeechPCM(3s), 30},
    };
    for (const auto& test : cases) {
        MeetingChunker chunker;
        const auto chunks = chunker.append(test.pcm);
        const auto rest = chunker.flush().value();
        ASSERT_EQ(chunks.size(), 1);
        EXPECT_DOUBLE_EQ(rest.start.count(), test.firstCut);
        EXPECT_TRUE(chunks[0].pcm + rest.pcm == test.pcm);
    }
}

TEST(MeetingChunker, PadsHolesOfMoreThanASecondAndDropsATinyRemainder)
{
    MeetingChunker chunker;
    const QByteArray second = syntheticSpeechPCM(1s);
    // The second block comes after a hole of exactly 1 s and is joined on. By then 2 s are held,
    // so the one arriving at 4 s gets 2 s of padding.
    for (const Seconds arrival : {0s, 2s, 4s})
        EXPECT_TRUE(chunker.append(second, arrival).empty());
    EXPECT_TRUE(chunker.flush().value().pcm == second + second + silence(2s) + second);

    EXPECT_TRUE(chunker.append(syntheticSpeechPCM(0.4s)).empty());
    EXPECT_FALSE(chunker.flush());
    EXPECT_TRUE(chunker.append(syntheticSpeechPCM(0.5s)).empty());
    // The dropped 0.4 s still counts as time: 5 + 0.4 = 5.4.
    EXPECT_DOUBLE_EQ(chunker.flush().value().start.count(), 5.4);
}

TEST(MeetingChunker, AfterASuspendGivesTheSameAudibleChunksWithoutTheSilentOnes)
{
    // Chopping 1600 bytes (0.05 s) leaves 29.95 s, just too short for a chunk.
    const QByteArray before = syntheticSpeechPCM(26s) + silence(0.05s) + syntheticSpeechPCM(3.95s).chopped(1600);
    const QByteArray after = syntheticSpeechPCM(40s);
    auto expected = MeetingChunker().append(before + silence(10min - 29.95s) + after);
    std::erase_if(expected, [](const auto& chunk) { return MeetingChunker::isSilent(chunk.pcm); });

    MeetingChunker chunker;
    EXPECT_TRUE(chunker.append(before, 0s).empty());
    EXPECT_TRUE(chunker.append(after, 10min) == expected);

    const Seconds aYear = 365 * 24h;
    const auto chunks = chunker.append(after, aYear);
    // A hole of a year must not be turned into a year of silent chunks.
    EXPECT_LE(chunks.size(), 4);
    EXPECT_NEAR(chunks.back().start.count(), aYear.count(), 30);
}

TEST(MeetingChunker, HearsAPeakOf300)
{
    EXPECT_TRUE(MeetingChunker::isSilent({}));
    // The samples are 299 and -299, and the odd last byte is no sample.
    EXPECT_TRUE(MeetingChunker::isSilent(QByteArray::fromHex("2b01 d5fe 7f")));
    EXPECT_FALSE(MeetingChunker::isSilent(QByteArray::fromHex("0000 2c01")));
    EXPECT_FALSE(MeetingChunker::isSilent(QByteArray::fromHex("0080")));
}

} // namespace
} // namespace tolvane
