/*
 * Checks the texts that show a transcript to the user: the plain and Markdown renderings of a
 * meeting, the note with its echo lines put back, and the line about the transcript's state.
 */
#include "TolvaneCore/Notes/TranscriptStatusText.h"
#include "support/Base/Testing.h"
#include "support/Notes/SampleNotes.h"

namespace tolvane {
namespace {

using enum MeetingSpeaker;

TEST(MeetingNotes, RendersItsLinesInOrderUnderTheirNames)
{
    // Times are cut to whole seconds, so 3599.99 s shows as 59:59 and not as an hour.
    MeetingNotes notes{.startedAt = QDateTime(QDate(2025, 3, 14), QTime(9, 5)), .duration = 3599.99s};
    notes.summary = " Agreed.\n";
    notes.speakerNames = SpeakerNames::Map{{"A", "Ana"}};
    for (const MeetingSegment& line : std::vector<MeetingSegment>{
             {me, 5s, " a "}, {room, 2s, "b"}, {room, 5s, "c", "A"}, {them, 3600s, "d", "B"}, {me, 1s, " \n"}})
        notes.add(line);

    // Lines are sorted by start, and the two at 5 s keep the order in which they were added. The
    // blank line is dropped. Room speech without a label gets no name, and label B, which has
    // none, becomes "Speaker B".
    EXPECT_EQ(notes.transcriptText(), "[00:02]: b\nMe [00:05]: a\nAna [00:05]: c\nSpeaker B [1:00:00]: d");
    // The `%2` has to survive as text, although `QString::arg()` would take it for a place to
    // fill.
    EXPECT_EQ(notes.markdown("100%2"),
              "# 100%2\n\n_March 14, 2025 at 9:05\u202FAM · 59:59_\n\nAgreed.\n\n## Transcript\n\n"
              "[00:02]: b\n\n**Me** [00:05]: a\n\n**Ana** [00:05]: c\n\n**Speaker B** [1:00:00]: d\n");
}

TEST(SavedNote, RestoresShortenedAndRemovedEchoLines)
{
    const std::vector<MeetingSegment> lines{{me, 1s, "echo"}, {them, 2s, "hello"}, {me, 3s, "hello there"}};
    const MeetingSegment shortened{me, 4s, "there"};
    SavedNote note = sampleNote("Call", 18, {lines[1], shortened});
    // The first cut removed its line entirely. The second put a shorter line in place of the
    // original, so restoring must take out `shortened` and not show both.
    note.echo = std::vector<EchoCut>{{lines[0]}, {lines[2], shortened}};

    EXPECT_EQ(note.withEchoRestored().segments, lines);
    EXPECT_FALSE(note.withEchoRestored().echo);
}

TEST(TranscriptStatusText, PrefersTheStoredMessageUnlessTheTranscriptIsFinal)
{
    using enum TranscriptStage;
    const auto line = [](std::optional<TranscriptStage> stage, const std::optional<QString>& message = {}) {
        return TranscriptStatusText::line({.stage = stage, .stageMessage = message}).value_or("none");
    };
    EXPECT_EQ(line({}, "Why"), "none");
    // A message left from an earlier stage is ignored once the transcript is final.
    EXPECT_EQ(line(final, "Why"), "none");
    EXPECT_EQ(line(live), "none");
    EXPECT_EQ(line(live, "Why"), "Why");
    EXPECT_EQ(line(waiting, "Why"), "Why");
    EXPECT_THAT(line(waiting), HasText("Cleaning the transcript"));
    // An empty message still counts as stored, so the standard text doesn't replace it.
    EXPECT_EQ(line(failed, ""), "");
    EXPECT_EQ(line(failed), "The final transcript couldn't be made.");
}

} // namespace
} // namespace tolvane
