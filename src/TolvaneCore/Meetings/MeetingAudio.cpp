/*
 * Judges recorded tracks by their length alone, against each other's limits or the time that
 * passed.
 */
#include "TolvaneCore/Meetings/MeetingAudio.h"

#include <cmath>

namespace tolvane::MeetingAudio {

QStringList tracksToKeep(const std::vector<TrackState>& tracks, bool liveTranscriptIsEmpty)
{
    QStringList names;
    // One long track saves the rest: without live text, tracks of 2 s and 6 s are both kept, but 2
    // s and 4 s give none.
    bool worthIt = !liveTranscriptIsEmpty;
    for (const auto& track : tracks) {
        if (!track.failed && track.seconds > 0s) {
            names.append(track.name);
            worthIt = worthIt || track.seconds >= shortestWithoutLiveTranscript;
        }
    }
    return worthIt ? names : QStringList();
}

std::optional<double> clockDrift(Seconds audioSeconds, Seconds wallSeconds)
{
    // Compared as plain numbers: between durations, >= holds for NaN.
    if (wallSeconds.count() >= shortestToCompare.count() && audioSeconds > 0s)
        return audioSeconds / wallSeconds - 1;
    return std::nullopt;
}

bool keptTime(Seconds audioSeconds, Seconds wallSeconds)
{
    // Too little audio counts as no drift. 103 s recorded in 100 s is 0.03 off and fails.
    return std::abs(clockDrift(audioSeconds, wallSeconds).value_or(0)) <= clockTolerance;
}

} // namespace tolvane::MeetingAudio
