/*
 * Checks how the text of a summary becomes tasks and rows. `MeetingTask` reads checklist lines and
 * merges them with tasks stored earlier, while `NoteBlocks` cuts the whole text into rows, pairs
 * task rows with stored tasks and finds clock times.
 */
#include "TolvaneCore/Notes/NoteBlocks.h"
#include "support/Base/Testing.h"
#include "support/Notes/SampleNotes.h"

namespace tolvane {
namespace {

TEST(MeetingTask, ParsesChecklistLines)
{
    // The right side reads owner, text and state, and is empty where the line is no task. The
    // first colon ends the owner, unless nothing follows it or, as with four words, what precedes
    // it is too long for a name.
    const std::vector<std::pair<QString, QString>> cases{
        {"- [x] Ana: trimite oferta", "Ana|trimite oferta|done"},
        {"\t* [X] **Ana Pop**: a: b ", "Ana Pop|a: b|done"},
        {"- [ ] Ana:", "|Ana:|open"},
        {"- [ ] one two three four: five", "|one two three four: five|open"},
        {"-[ ] a", ""},
        {"- [y] a", ""},
        {"1. [ ] a", ""},
        {"- [ ]   ", ""},
    };
    for (const auto& [line, expected] : cases) {
        const auto task = MeetingTask::parseLine(line);
        EXPECT_EQ(task ? task->owner + '|' + task->text + (task->done ? "|done" : "|open") : "", expected) << line;
    }
    EXPECT_EQ(MeetingTask::tasksInSummary("- [ ] a\r\ntext\u2028- [ ] b").size(), 2);
    // The line saying that the summary failed makes the whole text count as having no tasks.
    EXPECT_TRUE(MeetingTask::tasksInSummary("- [ ] a\n_The summary couldn't be written: offline_").empty());
}

TEST(MeetingTask, MergingKeepsRepeatedAndTickedTasks)
{
    const auto old = MeetingTask::parse("- [x] ticked\n- [ ] Ștefan: repeated\n- [ ] dropped");
    const auto fresh = MeetingTask::parse("- [ ] ȘTEFAN: Repeated\n- [ ] Ștefan: repeated\n- [ ] new");
    // The new order leads. The first "repeated" takes over `old[1]` despite its capitals, and as
    // an old task is used once, the second stays new. "dropped" goes, but the ticked task is kept
    // at the end.
    EXPECT_EQ(MeetingTask::merge(old, fresh), (std::vector{old[1], fresh[1], fresh[2], old[0]}));
}

TEST(NoteBlocks, CutsASummaryIntoRowsAndPairsItsTasks)
{
    using enum NoteBlock::Kind;
    const auto blocks = NoteBlocks::parse("### Plan\n- [ ] Ana: call\n  \n*  point\n-text\n- [ ]  \n- [x] Ana: call");
    // The blank line gives no row, a dash without a space starts no bullet, and a checkbox without
    // text is an ordinary bullet.
    EXPECT_EQ(blocks, (std::vector<NoteBlock>{{heading, "Plan"},
                                              {task, "call", "Ana"},
                                              {bullet, " point"},
                                              {paragraph, "-text"},
                                              {bullet, "[ ]"},
                                              {task, "call", "Ana"}}));

    const auto stored = MeetingTask::parse("- [ ] point\n- [x] ana: CALL");
    const auto pairing = NoteBlocks::pair(blocks, stored);
    // Rows 1 and 5 have the same task but one is stored, so the first row gets it. "point" matches
    // only a bullet, which isn't a task row, and so stays outside.
    EXPECT_EQ(pairing.rows, (std::map<std::size_t, MeetingTask>{{1, stored[1]}}));
    EXPECT_EQ(pairing.outside, std::vector{stored[0]});
}

TEST(NoteBlocks, FindsOnlyWholeClockTimes)
{
    // Each result holds offset, length and time: 1:02:03 is 3723 s over 7 characters, the dash
    // takes one, and 0:07 starts at 8.
    EXPECT_EQ(NoteBlocks::timestamps("1:02:03–0:07 3.12:30"),
              (std::vector<NoteBlocks::Timestamp>{{0, 7, 3723s}, {8, 4, 7s}, {15, 5, 750s}}));
    // Turned down are 75 seconds, 60 minutes without an hour, groups of the wrong length or
    // number, and digits that aren't ASCII.
    EXPECT_TRUE(NoteBlocks::timestamps("10:75 60:00 12:345 1:2:3 12:34:56:78 ١٢:٣٤").empty());
}

} // namespace
} // namespace tolvane
