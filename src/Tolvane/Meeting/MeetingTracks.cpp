/*
 * Records a meeting's two speakers into separate tracks and picks those worth a final transcript.
 * Audio passes through one serial queue to the recorder of its speaker, so writes happen in the
 * order in which they were queued. Closing empties that queue before it closes the recorders.
 * `kept` and `anyFailed` read the recorders directly and do not wait for the queue, so they tell
 * the final state only after `close`.
 */
#include "Tolvane/Meeting/MeetingTracks.h"

#include "TolvaneCore/Meetings/MeetingAudio.h"
#include "TolvaneCore/Storage/Log.h"
#include "TolvaneCore/Text/Numbers.h"

#include <algorithm>

namespace tolvane {
namespace {

constexpr Seconds pieceLength = 300s;

// The plus sign is added by hand, while a minus comes with the number: a drift of 0.012 reads
// "+1.2%" and -0.012 reads "-1.2%". Where no drift can be worked out, the log shows "+0.0%".
void logLength(const QString& name, Seconds audio, Seconds wall)
{
    const double percent = MeetingAudio::clockDrift(audio, wall).value_or(0) * 100;
    const QString drift = (percent < 0 ? "" : "+") + Numbers::fixed(percent, 1) + u'%';
    const QString text = QString("Meeting track %1: %2 s of audio over %3 s (%4)")
                             .arg(name, Numbers::fixed(audio.count(), 1), Numbers::fixed(wall.count(), 1), drift);
    if (MeetingAudio::keptTime(audio, wall))
        Log::app.info("%1", text);
    else
        Log::app.error("%1: recorded at the wrong rate", text);
}

} // namespace

// The recorder takes its name from `description`, not from the moved-from parameter. This works
// because `description` is declared first and so is initialized first.
MeetingTracks::Track::Track(FinalJob::Track described, const QString& folder, Clock& clock)
    : description(std::move(described)), recorder(folder, description.name, pieceLength, clock)
{}

MeetingTracks::MeetingTracks(const QString& folder, Clock& clock, std::function<void()> onFailure)
    : m_tracks{Track(FinalJob::Track::me(), folder, clock), Track(FinalJob::Track::them(), folder, clock)},
      m_onFailure(std::move(onFailure))
{}

void MeetingTracks::append(const QByteArray& pcm, MeetingSpeaker speaker)
{
    for (Track& track : m_tracks) {
        // The audio is captured by value, because the write may run after the caller has returned.
        if (track.description.speaker == speaker)
            m_writes.post([this, &track, pcm] {
                // A refused append counts only when the recorder has also failed. The exchange
                // comes after both checks, so the flag is set at the first real failure and each
                // track reports at most once; two failing tracks give two calls.
                if (!track.recorder.append(pcm) && track.recorder.failed() && !std::exchange(track.failureTold, true) &&
                    m_onFailure)
                    m_onFailure();
            });
    }
}

void MeetingTracks::close(const QDateTime& stoppedAt)
{
    // Must come first, or audio still in the queue would reach a recorder that is already closed.
    m_writes.drain();
    for (Track& track : m_tracks) {
        track.recorder.close();
        // The time is measured from the track's own first audio. In a 65 s meeting, a track whose
        // audio began 5 s late is compared with 60 s, so the late start does not look like drift.
        // A track that got no audio is not logged.
        if (const auto firstAppend = track.recorder.firstAppendAt())
            logLength(track.description.name, track.recorder.seconds(), secondsBetween(*firstAppend, stoppedAt));
    }
}

std::vector<FinalJob::Track> MeetingTracks::kept(const QDateTime& began, bool liveTranscriptIsEmpty) const
{
    std::vector<MeetingAudio::TrackState> states;
    for (const Track& track : m_tracks)
        states.push_back({track.description.name, track.recorder.seconds(), track.recorder.failed()});
    // The choice is made over both tracks at once, by name, so the names must differ.
    const QStringList names = MeetingAudio::tracksToKeep(states, liveTranscriptIsEmpty);

    std::vector<FinalJob::Track> kept;
    for (const Track& track : m_tracks) {
        if (!names.contains(track.description.name))
            continue;
        // A track that starts 2 s after `began` gets an offset of 2 s. One that starts earlier, or
        // has no audio, gets 0, so an offset is never negative.
        const Seconds offset = secondsBetween(began, track.recorder.firstAppendAt().value_or(began));
        kept.push_back(track.description);
        kept.back().offset = std::max<Seconds>(0s, offset);
    }
    return kept;
}

bool MeetingTracks::anyFailed() const
{
    return std::ranges::any_of(m_tracks, [](const Track& track) { return track.recorder.failed(); });
}

} // namespace tolvane
