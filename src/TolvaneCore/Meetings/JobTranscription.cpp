/*
 * Turns a job's tracks into text on one shared timeline. A kept result is reused; otherwise the
 * track is joined, freed of echo where that pays, transcribed, and its result stored before the
 * next track starts. An error in joining or transcribing ends the attempt but leaves the earlier
 * results in the meeting's folder. A failed echo removal costs only the cleaned copy, and the
 * joined track is used instead.
 */
#include "TolvaneCore/Meetings/JobTranscription.h"

#include "TolvaneCore/Audio/MeetingEchoCleaner.h"
#include "TolvaneCore/Audio/RecordingImportError.h"
#include "TolvaneCore/Audio/TrackRecorder.h"
#include "TolvaneCore/Meetings/TranscriptMerge.h"
#include "TolvaneCore/Storage/Log.h"
#include "TolvaneCore/Text/Numbers.h"
#include "TolvanePlatform/Base/Cancellation.h"
#include "TolvanePlatform/Base/Files.h"
#include "TolvanePlatform/Base/LowPriority.h"

#include <QFile>

#include <algorithm>

namespace tolvane {
namespace {

// Moves a track's own times to the meeting's, so that tracks which began at different moments fit
// together. With an offset of 2 s, a line at 10 s moves to 12 s, and a duration of 60 s becomes 62
// s, which is where the track ends on the shared clock.
TrackResult onMeetingClock(EpisodeTranscript transcript, const FinalJob::Track& track, bool echoCancelled)
{
    for (auto& line : transcript.segments) {
        line.speaker = track.speaker;
        line.start += track.offset;
    }
    for (auto& times : transcript.wordTimes) {
        for (auto& time : times)
            time += track.offset;
    }
    return {.segments = std::move(transcript.segments),
            .duration = transcript.duration + track.offset,
            .wordTimes = std::move(transcript.wordTimes),
            .echoCancelled = echoCancelled};
}

QString details(const MeetingEchoCleaner::Outcome& outcome, Seconds took)
{
    using Numbers::fixed;
    return QStringLiteral("%1 dB out while the call played, %2 s in %3 s, stretch %4, level %5 -> %6 dB")
        .arg(fixed(outcome.removed, 1), fixed(outcome.seconds.count(), 1), fixed(took.count(), 1),
             fixed(outcome.stretch, 5), fixed(outcome.before, 1), fixed(outcome.after, 1));
}

} // namespace

// Only the folder's path is copied; the job, folders, services and transcriber must outlive this
// object.
JobTranscription::JobTranscription(const FinalJob& job, MeetingFolders& folders,
                                   const FinalTranscriptServices& services, RecordingTranscriber& transcriber)
    : m_job(job), m_folders(folders), m_services(services), m_transcriber(transcriber),
      m_folder(folders.folder(job.noteID))
{}

FinalTranscript JobTranscription::run(const std::stop_token& stop)
{
    FinalTranscript transcript;
    for (const auto& track : m_job.tracks) {
        if (auto result = resultOf(track, stop))
            transcript.add(track.speaker, std::move(*result));
    }
    return transcript;
}

std::optional<TrackResult> JobTranscription::resultOf(const FinalJob::Track& track, const std::stop_token& stop)
{
    // This comes before any check for a stop, so a job whose tracks are all kept still yields its
    // transcript after one.
    if (auto kept = m_folders.result(m_job.noteID, track.name))
        return kept;
    const auto joined = join(track, stop);
    if (!joined)
        return std::nullopt;
    TrackResult result = transcribe(*joined, track, stop);
    m_folders.keep(result, m_job.noteID, track.name);
    return result;
}

std::optional<QString> JobTranscription::join(const FinalJob::Track& track, const std::stop_token& stop) const
{
    throwIfStopped(stop);
    return TrackRecorder::join(m_folder, track.name, TranscriptMerge::limit);
}

TrackResult JobTranscription::transcribe(const QString& joined, const FinalJob::Track& track,
                                         const std::stop_token& stop) const
{
    const auto cleaned = withoutEcho(joined, track, stop);
    const TranscriptJobMemory memory(m_folder, track.name, m_job.noteID);
    try {
        // The same offset is applied whichever file is used, so the cleaned copy must begin at the
        // same moment as the joined track.
        return onMeetingClock(m_transcriber.transcribe(cleaned.value_or(joined), m_job.language, track.speakers,
                                                       m_services.terms(), memory, stop),
                              track, cleaned.has_value());
    } catch (const RecordingImportError& error) {
        if (error.kind() != RecordingImportError::Kind::nothingHeard)
            throw;
        // Silence is a result, not a failure: `resultOf` keeps it, and the next attempt does not
        // transcribe this track again.
        return {.empty = true};
    }
}

std::optional<QString> JobTranscription::withoutEcho(const QString& joined, const FinalJob::Track& track,
                                                     const std::stop_token& stop) const
{
    const auto far = std::ranges::find(m_job.tracks, MeetingSpeaker::them, &FinalJob::Track::speaker);
    if (track.speaker != MeetingSpeaker::me || !m_services.echoCanceller || far == m_job.tracks.end())
        return std::nullopt;
    try {
        return cancelEcho(joined, track, *far, stop);
    } catch (const std::exception& error) {
        // The error may be the stop itself, which must end the attempt. Without this check, it
        // would be logged as an echo problem and transcription would go on.
        throwIfStopped(stop);
        Log::stt.error("Echo not cancelled on the %1 track: %2", track.name, describe(error));
        return std::nullopt;
    }
}

std::optional<QString> JobTranscription::cancelEcho(const QString& joined, const FinalJob::Track& near,
                                                    const FinalJob::Track& far, const std::stop_token& stop) const
{
    const Seconds began = Clock::system().uptime();
    const auto farJoined = join(far, stop);
    // Without the other side's audio there is no reference for finding the echo.
    if (!farJoined)
        return std::nullopt;

    const QString output = Files::join(m_folder, near.name + "-clean.m4a");
    MeetingEchoCleaner::Outcome outcome;
    // Both offsets go along, because the two tracks need not have started together.
    runAtLowPriority([&] {
        outcome = MeetingEchoCleaner::clean(joined, near.offset, *farJoined, far.offset, output,
                                            *m_services.echoCanceller, stop);
    });

    // Where there was no echo, as with headphones, cleaning only harms the voice.
    const bool cancelled = outcome.removed >= MeetingEchoCleaner::echoEvidence;
    Log::stt.info("Echo %1 on the %2 track: %3", QString(cancelled ? "cancelled" : "not found"), near.name,
                  details(outcome, Clock::system().uptime() - began));
    if (cancelled)
        return output;
    // The caller falls back to the joined track, so this copy would have no reader.
    QFile::remove(output);
    return std::nullopt;
}

} // namespace tolvane
