#pragma once

#include "TolvaneCore/Notes/MeetingSegment.h"

namespace tolvane {

/// A microphone line that echo removal changed, kept so that the change can be undone.
struct EchoCut {
    MeetingSegment original;
    /// Absent when the whole line was removed.
    std::optional<MeetingSegment> kept;

    bool operator==(const EchoCut&) const = default;

    static void jsonFields(auto& self, auto& field)
    {
        field("original", self.original);
        field("kept", self.kept);
    }
};

} // namespace tolvane
