/*
 * Checks how a final transcript replaces the quick one in a stored note. The finalizer saves the
 * transcript first and asks the model for a summary after that, so the note can change or vanish
 * in between. The tests use the scripted model's callback to edit the note, free the disk or
 * delete the note at that very moment.
 */
#include "TolvaneCore/Meetings/NoteFinalizer.h"

#include "Doubles.h"
#include "support/Base/FullDisk.h"
#include "support/Base/Sandbox.h"
#include "support/Base/TestClock.h"

namespace tolvane {
namespace {

using testing::ElementsAre;

class NoteFinalizerTest : public testing::Test {
protected:
    NoteFinalizerTest()
    {
        // The store gets a copy of the note, while the finalizer is always handed the fixture's
        // own, which doesn't see later edits.
        store->save(note);
        transcript.add(MeetingSpeaker::them, {.segments = {finalLine}, .duration = 90s});
    }

    NoteFinalizer::Result finalize() const
    {
        // Whatever template is asked for, the answer is the sales one, so its ID in the stored
        // note shows that the lookup was used.
        const auto lookUp = [](const std::optional<QString>&) { return SummaryTemplate::sales(); };
        return NoteFinalizer(llm, "model", nullptr, store, lookUp).finalize(note, transcript, {});
    }

    [[nodiscard]] SavedNote stored() const { return store->note(note.id).value(); }

    std::shared_ptr<NoteStore> store = std::make_shared<NoteStore>(scratchPath("Notes"));
    std::shared_ptr<ScriptedLLM> llm = std::make_shared<ScriptedLLM>();
    SavedNote note{.id = QUuid::createUuid(),
                   .createdAt = TestClock().now(),
                   .duration = 100s,
                   .segments = {them(0s, "quick words")},
                   .summary = "first summary",
                   .tasks = MeetingTask::parse("- [ ] Ana: trimite oferta"),
                   .stage = TranscriptStage::waiting};
    const MeetingSegment finalLine = them(1s, "we send the new offer on Friday morning");
    FinalTranscript transcript;
};

TEST_F(NoteFinalizerTest, StoresTheTranscriptWithoutEchoAndKeepsEditsMadeDuringTheSummary)
{
    // One time for each of the eight words in the final line.
    const auto times = [](Seconds start) {
        return std::vector<Seconds>{start,      start + 1s, start + 2s, start + 3s,
                                    start + 4s, start + 5s, start + 6s, start + 7s};
    };
    const MeetingSegment repeated = them(30s, finalLine.text);
    transcript = {};
    // The microphone has the same words 0.1 s after the call, both times, and so counts as its
    // echo.
    transcript.add(MeetingSpeaker::me, {.segments = {me(1s, finalLine.text), me(30s, finalLine.text)},
                                        .wordTimes = {{times(1.1s), times(30.1s)}}});
    transcript.add(MeetingSpeaker::them,
                   {.segments = {finalLine, repeated}, .duration = 90s, .wordTimes = {{times(1s), times(30s)}}});
    llm->whileWriting = [&] {
        // The final transcript is already stored before the summary is written.
        EXPECT_EQ(stored().stage, TranscriptStage::final);
        store->setTitle(note.id, "Renamed");
        store->setTaskDone(note.id, note.tasks->front().id, true);
    };

    const auto result = finalize();
    EXPECT_TRUE(result.saved);
    EXPECT_EQ(result.note, stored());
    EXPECT_THAT(stored().segments, ElementsAre(finalLine, repeated));
    // The echoed lines leave the transcript but are kept apart in the note.
    EXPECT_EQ(stored().echo.value().size(), 2);
    // The transcript's 90 s must not shorten the 100 s already known.
    EXPECT_EQ(stored().duration, 100s);
    EXPECT_EQ(stored().summary, llm->answer);
    EXPECT_EQ(stored().templateID, SummaryTemplate::sales().id);
    EXPECT_EQ(stored().title, "Renamed");
    EXPECT_THAT(stored().tasks.value(), ElementsAre(testing::Field(&MeetingTask::done, true)));
}

TEST_F(NoteFinalizerTest, AnEmptyFinalTranscriptLeavesTheQuickOneAndItsSummary)
{
    transcript = {};
    EXPECT_FALSE(finalize().summaryFailed);
    // The note stops waiting and goes back to live, without a request to the model.
    EXPECT_EQ(stored().stage, TranscriptStage::live);
    EXPECT_EQ(stored().segments, note.segments);
    EXPECT_TRUE(llm->requests.empty());
}

TEST_F(NoteFinalizerTest, ATruncatedSummaryDoesNotReplaceAWholeOne)
{
    // The model ran out of tokens. The transcript is still replaced, but the whole summary from
    // before is worth more than half a new one.
    llm->stopReason = "max_tokens";
    const auto result = finalize();
    EXPECT_TRUE(result.saved && result.summaryFailed);
    EXPECT_EQ(result.summaryFailureCode, LLMError::truncated().diagnosticsCode());
    EXPECT_EQ(stored().stage, TranscriptStage::final);
    EXPECT_EQ(stored().summary, note.summary);
}

TEST_F(NoteFinalizerTest, AfterAFailedWriteTheChangeGoesIntoTheNoteAsItIsThen)
{
    // An optional lets the callback end the full disk in the middle of finalizing.
    std::optional<FullDisk> full(std::in_place);
    llm->whileWriting = [&] {
        full.reset();
        store->setTitle(note.id, "Renamed");
    };
    // The result reports the failed first write, although the later one puts transcript and
    // summary into the renamed note.
    EXPECT_FALSE(finalize().saved);
    EXPECT_EQ(stored().title, "Renamed");
    EXPECT_THAT(stored().segments, ElementsAre(finalLine));
    EXPECT_EQ(stored().summary, llm->answer);

    full.emplace();
    llm->whileWriting = [&] {
        full.reset();
        store->remove(note.id);
    };
    EXPECT_FALSE(finalize().saved);
    // A note deleted during the summary must not be created again by the late write.
    EXPECT_TRUE(store->isAbsent(note.id));
}

} // namespace
} // namespace tolvane
