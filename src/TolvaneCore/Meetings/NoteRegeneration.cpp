/*
 * Asks `MeetingSummarizer` for a new summary of a saved note and returns a changed copy, so a
 * failed request leaves the caller's note as it was.
 */
#include "TolvaneCore/Meetings/NoteRegeneration.h"

#include "TolvaneCore/Meetings/MeetingSummarizer.h"
#include "TolvanePlatform/Base/Clock.h"

#include <algorithm>

namespace tolvane::NoteRegeneration {

bool canRegenerate(const SavedNote& note)
{
    return !std::ranges::all_of(note.segments, &MeetingSegment::isGap);
}

SavedNote regenerate(SavedNote note, const SummaryTemplate& summaryTemplate, SummaryLength length, LLMClient& llm,
                     const QString& model, UsageTracker* usage, const std::stop_token& stop)
{
    const auto answer = MeetingSummarizer::summarize(note.meetingNotes(), summaryTemplate, length, llm, model, stop);
    // Usage is recorded before the truncation check, so an answer that is then rejected still
    // counts.
    if (usage)
        usage->recordTokens(answer.model, answer.usage, Clock::system().now());
    if (answer.isTruncated())
        throw LLMError::truncated();

    note.summary = answer.text;
    note.templateID = summaryTemplate.id;
    note.length = length;
    // The note's present tasks go into the merge with the newly parsed ones, instead of simply
    // being overwritten.
    note.tasks = MeetingTask::merge(note.tasks.value_or(std::vector<MeetingTask>()), MeetingTask::parse(answer.text));
    return note;
}

} // namespace tolvane::NoteRegeneration
