/*
 * Derives from a `MeetingStatus` what the meeting window shows: the content of its middle, the
 * word on its display and a warning about the disk. The functions keep no state, so equal input
 * gives equal content.
 */
#include "Tolvane/Meeting/MeetingContent.h"

#include "TolvaneCore/Notes/TranscriptStatusText.h"
#include "TolvanePlatform/Base/Localized.h"

namespace tolvane {

MeetingContent MeetingContent::of(const MeetingStatus& status)
{
    if (status.phase == MeetingPhase::recording)
        return {Kind::recording};
    // Asked before the phase, so that a meeting that still counts as cleaning does not show its
    // notes, even when its phase is done.
    if (status.isCleaning())
        return {Kind::cleaning};
    if (status.phase != MeetingPhase::done)
        return {Kind::invitation};

    // Once there is a stored note, the summary, lines and names come from it together, and the
    // live notes serve only until then.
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
    // A failure in this phase means that saving went wrong, not listening.
    case MeetingPhase::done: return status.failure ? localized("not saved") : localized("notes ready");
    default: return localized("ready");
    }
}

std::optional<QString> diskWarning(const MeetingStatus& status)
{
    if (status.phase != MeetingPhase::recording)
        return std::nullopt;
    const auto [audio, marker] = status.unwritten;
    // Both come first, as either single test would hide the other trouble.
    if (audio && marker)
        return localized("Tolvane can't write this meeting or its audio to the disk, so a crash now would lose it. "
                         "The quick transcript goes on.");
    if (marker)
        return localized("Tolvane can't write this meeting to the disk, so a crash now would lose it.");
    if (audio)
        return localized("Tolvane can't write the meeting's audio to the disk. The quick transcript goes on.");
    return std::nullopt;
}

} // namespace tolvane
