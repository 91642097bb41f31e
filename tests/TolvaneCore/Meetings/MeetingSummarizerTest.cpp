/*
 * Checks the prompts built for a summary and what happens to the notes when writing one fails. The
 * system prompt comes from a template and a length, the user message from the segments. A scripted
 * model records the requests and can throw in the middle of writing.
 */
#include "TolvaneCore/Meetings/MeetingSummarizer.h"

#include "Doubles.h"
#include "TolvanePlatform/Base/Cancellation.h"

namespace tolvane::MeetingSummarizer {
namespace {

using testing::Not;

TEST(MeetingSummarizer, FillsTheShippedPromptFromTheTemplate)
{
    SummaryTemplate shape{.sections = {{"Unu", "primul"}, {"Doi", "al doilea"}}, .includesTasks = true};
    const QString prompt = systemPrompt(shape, SummaryLength::detailed);
    // The task section follows the template's own sections, and no placeholder may be left
    // unfilled.
    EXPECT_THAT(prompt, HasText("## Unu\nprimul\n\n## Doi\nal doilea\n\n## De făcut\nDoar rânduri"));
    EXPECT_THAT(prompt, HasText("Fii detaliat"));
    EXPECT_THAT(prompt, Not(HasText("{{")));

    shape.includesTasks = false;
    EXPECT_THAT(systemPrompt(shape), testing::AllOf(HasText("Fii scurt"), Not(HasText("De făcut"))));
}

TEST(MeetingSummarizer, TellsTheModelWhoSpeaks)
{
    const MeetingSegment room{MeetingSpeaker::room, 0s, "a"};
    const MeetingSegment labelled{MeetingSpeaker::them, 0s, "a", "A"};
    EXPECT_EQ(userMessage({.segments = {me(65s, "Salut")}}),
              "Me = the person taking the notes, Them = the others in the call.\n\n"
              "<transcript>\nMe [01:05]: Salut\n</transcript>");
    EXPECT_THAT(userMessage({.segments = {room}}), HasText("One microphone in the room"));
    // One labelled segment is enough to change the description of the speakers, even next to an
    // unlabelled one.
    EXPECT_THAT(userMessage({.segments = {room, labelled}}), HasText("separated by the transcription"));
}

TEST(MeetingSummarizer, AsksForTheLanguageOfTheNotes)
{
    ScriptedLLM llm;
    std::ignore = summarize({.language = "ro"}, SummaryTemplate::general(), SummaryLength::short_, llm, "m", {});
    std::ignore = summarize({.language = "de"}, SummaryTemplate::general(), SummaryLength::detailed, llm, "m", {});

    // The defaults of the system prompt are thus the general template and the short length.
    EXPECT_EQ(llm.requests[0].system, systemPrompt());
    EXPECT_THAT(llm.requests[0].user, HasText("write the notes in Romanian: with"));
    EXPECT_EQ(llm.requests[0].maxTokens, 2500);
    // Notes in another language name it in the system prompt and lose a rule that only suits
    // Romanian.
    EXPECT_THAT(llm.requests[1].system,
                testing::AllOf(HasText("Output language: German"), Not(HasText("altfel „Ei”"))));
    EXPECT_EQ(llm.requests[1].maxTokens, 4096);
}

TEST(MeetingSummarizer, WritesTheReasonInPlaceOfASummaryThatFailed)
{
    ScriptedLLM llm;
    // A gap holds no words, so there is nothing to summarise: no summary is written and no failure
    // reported.
    MeetingNotes notes{.segments = {MeetingSegment::gap(MeetingSpeaker::me, 0s)}};
    const auto attach = [&] {
        return attachSummary(notes, SummaryTemplate::general(), SummaryLength::short_, &llm, "m", nullptr, {});
    };
    EXPECT_FALSE(attach());
    EXPECT_FALSE(notes.summary);

    notes.add(me(1s, "Salut"));
    EXPECT_FALSE(attach());
    EXPECT_FALSE(isFailedSummary(notes.summary));

    llm.whileWriting = [] { throw Error("It broke."); };
    EXPECT_EQ(attach(), DiagnosticsCode{DiagnosticsCode::Name::summaryFailed});
    // The reason is stored as the summary itself, so the reader of the note sees it.
    EXPECT_EQ(notes.summary, "## Summary\n\nThe summary couldn't be written: It broke.");

    llm.whileWriting = [] { throw CancellationError(); };
    // A cancellation is no failure to report, and the text from the failed attempt before it
    // stays.
    EXPECT_FALSE(attach());
    EXPECT_TRUE(isFailedSummary(notes.summary));
}

} // namespace
} // namespace tolvane::MeetingSummarizer
