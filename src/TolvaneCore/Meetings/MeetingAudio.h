#pragma once

#include "TolvanePlatform/Base/Time.h"

#include <QStringList>

#include <optional>
#include <vector>

/// Rules about a meeting's recorded tracks, shared by the recorder and by crash recovery.
namespace tolvane::MeetingAudio {

inline constexpr Seconds shortestWithoutLiveTranscript = 5s;
inline constexpr Seconds shortestToCompare = 10s;
inline constexpr double clockTolerance = 0.02;

struct TrackState {
    QString name;
    Seconds seconds = 0s;
    /// The track's recorder could not write all of it.
    bool failed = false;

    bool operator==(const TrackState&) const = default;
};

/// The names of the tracks that are worth a final transcript, in the order given.
[[nodiscard]] QStringList tracksToKeep(const std::vector<TrackState>& tracks, bool liveTranscriptIsEmpty);

/// How much more audio there is than time passed, as a fraction; nothing when there is too little to tell.
[[nodiscard]] std::optional<double> clockDrift(Seconds audioSeconds, Seconds wallSeconds);

/// False for a track that was recorded at the wrong rate.
[[nodiscard]] bool keptTime(Seconds audioSeconds, Seconds wallSeconds);

} // namespace tolvane::MeetingAudio
