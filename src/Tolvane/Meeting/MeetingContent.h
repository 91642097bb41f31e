#pragma once

#include "Tolvane/Meeting/MeetingStatus.h"

namespace tolvane {

/// What the middle of the meeting window shows. It is equal for as long as nothing there needs building again.
struct MeetingContent {
    enum class Kind { invitation, recording, cleaning, notes };

    Kind kind = Kind::invitation;

    // The rest is for `notes` only.
    std::optional<QString> saveFailure;
    std::optional<QString> statusLine;
    /// Empty for none.
    QString summary;
    /// Without the gaps.
    std::vector<MeetingSegment> lines;
    std::optional<SpeakerNames::Map> names;

    [[nodiscard]] static MeetingContent of(const MeetingStatus& status);

    bool operator==(const MeetingContent&) const = default;
};

/// The word on the window's dot display.
[[nodiscard]] QString displayText(const MeetingStatus& status);

/// What the user must know, while recording, of what could not be written to the disk.
[[nodiscard]] std::optional<QString> diskWarning(const MeetingStatus& status);

} // namespace tolvane
