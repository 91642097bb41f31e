/*
 * Checks how a final transcript is merged with the quick one made live. The merge gets the final
 * lines track by track, the speakers whose tracks it covers, and the live lines. It answers with
 * `Use` and the merged lines, or with `KeepLive` and a reason.
 */
#include "TolvaneCore/Meetings/TranscriptMerge.h"

#include "Doubles.h"

namespace tolvane::TranscriptMerge {
namespace {

const std::set<MeetingSpeaker> both{MeetingSpeaker::me, MeetingSpeaker::them};

QString words(int count)
{
    return QString("word ").repeated(count);
}

QString reasonToKeep(const Outcome& outcome)
{
    // Empty stands for `Use`, so one comparison covers both outcomes.
    return std::holds_alternative<KeepLive>(outcome) ? std::get<KeepLive>(outcome).reason : QString();
}

TEST(TranscriptMerge, KeepsTheQuickTranscriptWhenTheFinalOneHasUnderHalfItsWords)
{
    // The live lines hold 80 + 20 = 100 words and the gap adds none. So 49 final words are too few
    // and 50 are enough, while a final transcript of nothing but a gap counts as no speech. With
    // the last argument true, even 10 words pass.
    const Lines live{me(0s, words(80)), them(1s, words(20)), MeetingSegment::gap(MeetingSpeaker::them, 2s)};
    EXPECT_THAT(reasonToKeep(merge({{live[2]}, {}}, both, live, false)), HasText("No speech was found"));
    EXPECT_THAT(reasonToKeep(merge({{me(0s, words(49))}}, both, live, false)), HasText("much shorter"));
    EXPECT_EQ(reasonToKeep(merge({{me(0s, words(50))}}, both, live, false)), "");
    EXPECT_EQ(reasonToKeep(merge({{them(0s, words(10))}}, both, live, true)), "");
}

TEST(TranscriptMerge, OrdersByTimeThenTrackAndEndsWithWhatLiesPastTheLimit)
{
    // These 100 words lie past what the final transcript covers and must not count, or its four
    // words would be under half.
    const auto late = me(limit, words(100));
    const auto use = std::get<Use>(
        merge({{them(5s, "b"), them(limit + 1s, "d")}, {me(1s, "a"), me(5s, "c")}}, both, {me(0s, "x"), late}, false));
    // At 5 s `them` comes first because its track was passed first. `late` starts a second before
    // "d" but still follows it, since live lines past the limit are appended and not sorted in.
    EXPECT_EQ(use.lines, (Lines{me(1s, "a"), them(5s, "b"), me(5s, "c"), them(limit + 1s, "d"), late}));
    EXPECT_THAT(use.note.value(), HasText("first 3 hours"));
}

TEST(TranscriptMerge, KeepsTheQuickLinesOfASpeakerWhoseTrackWasLost)
{
    const Lines live{me(0s, "quick"), them(2s, words(100))};
    const Lines mine{me(1s, "final"), me(3s, "words")};
    // Only `me` has a final track, so its two words are measured against the one live word of
    // `me`, not against all 101. The live line of `them` is then sorted in at 2 s.
    EXPECT_EQ(std::get<Use>(merge({mine}, {MeetingSpeaker::me}, live, false)), (Use{{mine[0], live[1], mine[1]}}));
}

} // namespace
} // namespace tolvane::TranscriptMerge
