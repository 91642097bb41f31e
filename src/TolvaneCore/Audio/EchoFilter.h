#pragma once

#include "TolvaneCore/Notes/EchoCut.h"

#include <map>
#include <vector>

/// Takes out of a finished transcript the words that the microphone only heard from the loudspeakers: those that
/// repeat the call's words, in their order, at a small and steady delay. Without strong evidence it changes nothing.
namespace tolvane::EchoFilter {

/// For a line, the start of each of its tokens between white space. A line without a matching list is left alone.
using WordTimes = std::map<MeetingSegment, std::vector<Seconds>>;

/// "Mine" is the microphone and "call" the computer's sound.
struct Stats {
    int mineLines = 0;
    int mineTimed = 0;
    int callLines = 0;
    int callTimed = 0;
    int mineWords = 0;
    int callWords = 0;
    int matched = 0;
    int clear = 0;
    int removed = 0;
    std::optional<Seconds> medianDelay;

    /// One line for the log.
    [[nodiscard]] QString description() const;

    bool operator==(const Stats&) const = default;
};

struct Split {
    std::vector<MeetingSegment> kept;
    std::vector<EchoCut> cuts;
    Stats stats;

    bool operator==(const Split&) const = default;
};

[[nodiscard]] Split split(const std::vector<MeetingSegment>& segments, const WordTimes& wordTimes);

} // namespace tolvane::EchoFilter
