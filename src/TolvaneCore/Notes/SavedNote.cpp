/*
 * Converts between the stored note and the notes in memory, takes over a rewritten summary and
 * undoes echo removal. `markdown` in the header relies on `meetingNotes` for its content.
 */
#include "TolvaneCore/Notes/SavedNote.h"

#include <algorithm>

namespace tolvane {

SavedNote SavedNote::fromNotes(const QUuid& id, Kind kind, const QString& title, const MeetingNotes& notes)
{
    return {
        .id = id,
        .kind = kind,
        .title = title,
        .createdAt = notes.startedAt,
        .duration = notes.duration,
        .segments = notes.segments,
        .summary = notes.summary,
        .speakerNames = notes.speakerNames,
    };
}

MeetingNotes SavedNote::meetingNotes() const
{
    MeetingNotes notes{
        .startedAt = createdAt,
        .duration = duration,
        .summary = summary,
        .speakerNames = speakerNames,
        .language = language,
    };
    // Going through `add` instead of copying the list sorts the lines and drops blank ones,
    // whatever the file held.
    for (const MeetingSegment& segment : segments)
        notes.add(segment);
    return notes;
}

void SavedNote::takeSummary(const SavedNote& regenerated)
{
    const std::vector<MeetingTask> none;
    summary = regenerated.summary;
    templateID = regenerated.templateID;
    length = regenerated.length;
    tasks = MeetingTask::merge(tasks.value_or(none), regenerated.tasks.value_or(none));
}

SavedNote SavedNote::withEchoRestored() const
{
    SavedNote restored = *this;
    if (!echo || echo->empty())
        return restored;

    auto& lines = restored.segments;
    for (const EchoCut& cut : *echo) {
        // Each cut removes one equal line at most. If none is found, the original is added all the
        // same.
        if (const auto remains = std::find(lines.begin(), lines.end(), cut.kept); remains != lines.end())
            lines.erase(remains);
        lines.push_back(cut.original);
    }
    // The originals were appended at the end; sorting by start puts them back in place.
    std::ranges::stable_sort(lines, {}, &MeetingSegment::start);
    restored.echo.reset();
    return restored;
}

} // namespace tolvane
