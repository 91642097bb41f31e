#pragma once

#include "TolvaneCore/Notes/MeetingSegment.h"

#include <optional>
#include <set>
#include <variant>
#include <vector>

/// Decides whether a final transcript replaces the quick one, and builds what replaces it.
namespace tolvane::TranscriptMerge {

using Lines = std::vector<MeetingSegment>;

/// How much of a meeting the final transcript covers.
inline constexpr Seconds limit = 3h;

struct Use {
    Lines lines;
    /// What the user should know about them.
    std::optional<QString> note;

    bool operator==(const Use&) const = default;
};

struct KeepLive {
    QString reason;

    bool operator==(const KeepLive&) const = default;
};

using Outcome = std::variant<Use, KeepLive>;

/// `tracks` holds the final lines of each track, and `recorded` the speakers whose audio they were made from.
/// The `live` lines of any other speaker are all there is of them, so they stay, as do all those past the limit.
[[nodiscard]] Outcome merge(const std::vector<Lines>& tracks, const std::set<MeetingSpeaker>& recorded,
                            const Lines& live, bool echoCancelled);

} // namespace tolvane::TranscriptMerge
