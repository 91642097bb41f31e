#pragma once

#include "TolvaneCore/Meetings/FinalTranscriptServices.h"
#include "TolvaneCore/Meetings/MeetingFolders.h"

#include <stop_token>

namespace tolvane {

/// One attempt to transcribe a job's tracks. Each result is kept as soon as it exists, so the next attempt does only
/// the tracks that are still missing.
class JobTranscription {
public:
    JobTranscription(const FinalJob& job, MeetingFolders& folders, const FinalTranscriptServices& services,
                     RecordingTranscriber& transcriber);

    /// Throws what joining or transcribing a track throws.
    [[nodiscard]] FinalTranscript run(const std::stop_token& stop);

private:
    /// Nothing for a track without audio.
    [[nodiscard]] std::optional<TrackResult> resultOf(const FinalJob::Track& track, const std::stop_token& stop);
    [[nodiscard]] std::optional<QString> join(const FinalJob::Track& track, const std::stop_token& stop) const;
    [[nodiscard]] TrackResult transcribe(const QString& joined, const FinalJob::Track& track,
                                         const std::stop_token& stop) const;
    /// A copy of the microphone's track without the sound of the speakers; nothing when it is best used as recorded.
    [[nodiscard]] std::optional<QString> withoutEcho(const QString& joined, const FinalJob::Track& track,
                                                     const std::stop_token& stop) const;
    [[nodiscard]] std::optional<QString> cancelEcho(const QString& joined, const FinalJob::Track& near,
                                                    const FinalJob::Track& far, const std::stop_token& stop) const;

    const FinalJob& m_job;
    MeetingFolders& m_folders;
    const FinalTranscriptServices& m_services;
    RecordingTranscriber& m_transcriber;
    const QString m_folder;
};

} // namespace tolvane
