#pragma once

#include "TolvaneCore/Notes/SavedNote.h"

namespace tolvane {

enum class MeetingPhase {
    failed, ///< The last start did not succeed.
    idle,
    recording,
    finishing, ///< Capture has stopped, and the meeting is being saved.
    done,
};

/// What of a running meeting could not be written to the disk.
struct MeetingDiskTrouble {
    /// The audio, or some of it, so the final transcript may lack it.
    bool audio = false;
    /// What the next start needs to pick the meeting up, so a crash would lose it.
    bool marker = false;

    bool operator==(const MeetingDiskTrouble&) const = default;
};

/// What there is to show of the newest meeting.
struct MeetingStatus {
    MeetingPhase phase = MeetingPhase::idle;
    /// Why the start failed or, when `done`, that the note could not be saved.
    std::optional<QString> failure;
    MeetingNotes notes;
    std::optional<QDateTime> startedAt;
    /// The Markdown file last written.
    std::optional<QString> fileURL;
    /// None of the computer's own sound has been heard, though the meeting is well under way.
    bool noSystemAudio = false;
    /// For the meeting being recorded.
    MeetingDiskTrouble unwritten;
    /// The stopped meeting's note, as it is stored now.
    std::optional<SavedNote> finished;

    /// A made-up state for screenshots: "recording", "silent", "finishing", "cleaning", "quick", "done" or "failed".
    /// Any other name gives an idle one.
    [[nodiscard]] static MeetingStatus sample(const QString& name, const QDateTime& now);

    /// Whether the meeting is stopped and its notes are still being made.
    [[nodiscard]] bool isCleaning() const;

    /// The meeting as Markdown: the stored note where there is one, else the quick transcript.
    [[nodiscard]] QString markdown() const;

    bool operator==(const MeetingStatus&) const = default;
};

} // namespace tolvane
