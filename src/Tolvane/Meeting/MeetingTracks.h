#pragma once

#include "TolvaneCore/Audio/TrackRecorder.h"
#include "TolvaneCore/Meetings/FinalJob.h"
#include "TolvanePlatform/Base/SerialQueue.h"

#include <array>
#include <functional>

namespace tolvane {

/// A meeting's audio on disk: the microphone and the computer's own sound. Any thread may use it.
class MeetingTracks {
public:
    /// Creates `folder`, or throws `SystemError`. `onFailure` is called on a thread of its own when a track stops
    /// because its audio could not be written.
    MeetingTracks(const QString& folder, Clock& clock, std::function<void()> onFailure = {});

    /// Returns at once, so that a slow disk never holds up the capture.
    void append(const QByteArray& pcm, MeetingSpeaker speaker);

    /// Writes what is still waiting, and logs each track's length against the time that passed until `stoppedAt`.
    void close(const QDateTime& stoppedAt);

    /// The tracks that are worth a final transcript, each with its distance from `began`.
    [[nodiscard]] std::vector<FinalJob::Track> kept(const QDateTime& began, bool liveTranscriptIsEmpty) const;
    [[nodiscard]] bool anyFailed() const;

private:
    struct Track {
        Track(FinalJob::Track described, const QString& folder, Clock& clock);

        const FinalJob::Track description;
        TrackRecorder recorder;
        /// Touched only by the writes.
        bool failureTold = false;
    };

    std::array<Track, 2> m_tracks;
    const std::function<void()> m_onFailure;
    /// Last, so that its thread ends before the recorders do.
    SerialQueue m_writes{"meeting-tracks"};
};

} // namespace tolvane
