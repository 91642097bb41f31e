#pragma once

#include "TolvaneCore/Notes/MeetingSegment.h"
#include "TolvaneCore/Storage/Json.h"

#include <vector>

namespace tolvane {

/// The finished transcript of one track, on the meeting's clock. A track that has one is never transcribed again.
struct TrackResult {
    std::vector<MeetingSegment> segments;
    /// Where the track ends.
    Seconds duration = 0s;
    /// The service heard nothing on the track.
    bool empty = false;
    /// For each segment, when its words start.
    std::optional<std::vector<std::vector<Seconds>>> wordTimes;
    /// Whether the copy without echo was transcribed.
    std::optional<bool> echoCancelled;

    bool operator==(const TrackResult&) const = default;

    static void jsonFields(auto& self, auto& field)
    {
        field("segments", self.segments);
        field("duration", self.duration);
        field("empty", self.empty);
        field("wordTimes", self.wordTimes);
        field("echoCancelled", self.echoCancelled);
    }
};

} // namespace tolvane
