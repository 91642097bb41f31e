/*
 * Builds small transcripts with a time for each word and checks which of the user's words
 * EchoFilter takes for an echo of the call. The first test probes the matching of a single line,
 * where nothing is cut yet. The second has two clear matches, which is enough to cut, and then
 * restores the cuts through SavedNote.
 */
#include "TolvaneCore/Audio/EchoFilter.h"

#include "TolvaneCore/Notes/SavedNote.h"
#include "support/Base/Testing.h"

namespace tolvane {
namespace {

using enum MeetingSpeaker;
using testing::ElementsAre;

const QString sentence = "one two three four five six seven eight nine ten";

struct Transcript {
    MeetingSegment say(MeetingSpeaker speaker, Seconds start, const QString& text, Seconds pace = 1s)
    {
        lines.push_back({speaker, start, text});
        Seconds time = start;
        for (const QString& token : text.split(' ')) {
            // Times are stored under the line itself, so two identical lines in one transcript
            // would share an entry. A lone comma gets a time but takes none, and the next word
            // starts at the same moment.
            times[lines.back()].push_back(time);
            time += token == "," ? 0s : pace;
        }
        return lines.back();
    }

    [[nodiscard]] EchoFilter::Split split() const { return EchoFilter::split(lines, times); }

    std::vector<MeetingSegment> lines;
    EchoFilter::WordTimes times;
};

TEST(EchoFilter, MatchesOnlyLongRunsAtASteadySmallDelay)
{
    struct Case {
        QString heard;
        Seconds delay;
        int matched;
        Seconds pace = 1s;
    };
    // At a pace of 1.08 s the delay grows to 9 * 0.08 = 0.72 s by the tenth word, so it isn't
    // steady. Misheard words inside a run count as matched: seven right words of ten give 10, but
    // six of ten give 0. Words after the run, like the lone "ten", don't count.
    for (const Case& each : std::vector<Case>{
             {sentence, 0.2s, 10},
             {sentence, -0.1s, 10},
             {sentence, 0.7s, 0},
             {sentence, -0.2s, 0},
             {sentence, 0s, 0, 1.08s},
             {"one two three four five", 0.2s, 0},
             {"one two three four five six x x x ten", 0.2s, 6},
             {"one two three x x six seven eight nine x", 0.2s, 9},
             {"one two x x five x x eight nine ten", 0.2s, 0},
             {"one two x x five six x eight nine ten", 0.2s, 10},
         }) {
        Transcript transcript;
        transcript.say(them, 10s, sentence);
        transcript.say(me, 10s + each.delay, each.heard, each.pace);
        const auto split = transcript.split();
        EXPECT_EQ(split.stats.matched, each.matched) << each.heard << " after " << each.delay.count();
        EXPECT_TRUE(split.kept == transcript.lines) << "one repeat is no evidence";
    }
}

TEST(EchoFilter, CutsEchoesAndCanPutThemBack)
{
    Transcript transcript;
    const auto first = transcript.say(them, 0s, "Ședința one two three four five six seven");
    // Case, accents and punctuation differ from the call's line, yet all eight words must match.
    const auto whole = transcript.say(me, 0.25s, "ŞEDINTA, one two three four five six seven!");
    const auto second = transcript.say(them, 20s, sentence);
    const auto partly = transcript.say(me, 20.25s, "one two , three four five six seven eight nine ten , I agree");
    const auto other = transcript.say(room, 25s, sentence);
    const MeetingSegment remains{me, 30.25s, ", I agree"};

    const auto split = transcript.split();
    // The remainder starts at 30.25 s, the time of its comma, and so moves behind the room's line
    // at 25 s. That line repeats the sentence too but is neither cut nor counted.
    EXPECT_THAT(split.kept, ElementsAre(first, second, other, remains));
    EXPECT_THAT(split.cuts, ElementsAre(EchoCut{whole}, EchoCut{partly, remains}));
    EXPECT_EQ(split.stats.description(), "me 2/2 lines timed, 20 words; call 2/2 lines timed, 18 words; matched 18, "
                                         "clear stretches 2 (need 2), removed 18; median delay 0.25 s");

    SavedNote note;
    note.segments = split.kept;
    note.echo = split.cuts;
    EXPECT_TRUE(note.withEchoRestored().segments == transcript.lines);
}

TEST(EchoFilter, LeavesUntimedLinesAlone)
{
    Transcript transcript;
    transcript.times.erase(transcript.say(them, 0s, sentence));
    // One missing time makes the whole line untimed; with full times these lines would match at
    // 0.2 s.
    transcript.times[transcript.say(me, 0.2s, sentence)].pop_back();
    EXPECT_EQ(transcript.split().stats.description(),
              "me 0/1 lines timed, 0 words; call 0/1 lines timed, 0 words; "
              "matched 0, clear stretches 0 (need 2), removed 0; median delay none");
}

} // namespace
} // namespace tolvane
