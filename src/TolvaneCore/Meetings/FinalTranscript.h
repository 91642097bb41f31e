#pragma once

#include "TolvaneCore/Audio/EchoFilter.h"
#include "TolvaneCore/Meetings/TrackResult.h"

#include <set>

namespace tolvane {

/// What all the tracks of a job came to.
struct FinalTranscript {
    /// The lines of each track that had any, in the job's order.
    std::vector<std::vector<MeetingSegment>> tracks;
    /// The speakers whose audio was there to transcribe, even if they said nothing.
    std::set<MeetingSpeaker> recorded;
    Seconds duration = 0s;
    EchoFilter::WordTimes wordTimes;
    bool echoCancelled = false;

    void add(MeetingSpeaker speaker, TrackResult result);
};

} // namespace tolvane
