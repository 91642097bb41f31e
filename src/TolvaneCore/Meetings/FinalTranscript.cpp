#include "TolvaneCore/Meetings/FinalTranscript.h"

#include <algorithm>

namespace tolvane {

void FinalTranscript::add(MeetingSpeaker speaker, TrackResult result)
{
    recorded.insert(speaker);
    if (result.empty)
        return;
    const std::size_t timed = result.wordTimes ? std::min(result.wordTimes->size(), result.segments.size()) : 0;
    for (std::size_t index = 0; index < timed; ++index)
        wordTimes[result.segments[index]] = std::move((*result.wordTimes)[index]);
    tracks.push_back(std::move(result.segments));
    duration = std::max(duration, result.duration);
    echoCancelled = echoCancelled || result.echoCancelled.value_or(false);
}

} // namespace tolvane
