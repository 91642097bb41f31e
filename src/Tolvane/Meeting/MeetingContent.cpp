#include "Tolvane/Meeting/MeetingContent.h"

#include "TolvaneCore/Notes/TranscriptStatusText.h"
#include "TolvanePlatform/Base/Localized.h"

namespace tolvane {

MeetingContent MeetingContent::of(const MeetingStatus& status)
{
    if (status.phase == MeetingPhase::recording)
        return {Kind::recording};
    if (status.isCleaning())
        return {Kind::cleaning};
    if (status.phase != MeetingPhase::done)
        return {Kind::invitation};

    const auto& note = status.finished;
    MeetingContent content{
        .kind = Kind::notes,
        .saveFailure = status.failure,
        .statusLine = note ? TranscriptStatusText::line(*note) : std::nullopt,
        .summary = (note ? note->summary : status.notes.summary).value_or(QString()),
        .lines = note ? note->segments : status.notes.segments,
        .names = note ? note->speakerNames : std::nullopt,
    };
    std::erase_if(content.lines, [](const MeetingSegment& line) { return line.isGap(); });
    return content;
}

QString displayText(const MeetingStatus& status)
{
    if (status.isCleaning())
        return localized("cleaning");
    switch (status.phase) {
    case MeetingPhase::failed: return localized("can't listen");
    case MeetingPhase::recording: return localized("recording");
    case MeetingPhase::done: return status.failure ? localized("not saved") : localized("notes ready");
    default: return localized("ready");
    }
}

} // namespace tolvane
