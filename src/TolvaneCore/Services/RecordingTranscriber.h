#pragma once

#include "TolvaneCore/Notes/MeetingSegment.h"
#include "TolvaneCore/Services/EpisodeError.h"
#include "TolvaneCore/Services/TranscriptJobMemory.h"

#include <stop_token>
#include <vector>

namespace tolvane {

struct EpisodeTranscript {
    /// In time order, counted from the start of the file.
    std::vector<MeetingSegment> segments;
    Seconds duration = 0s;
    /// For each segment, when each of its words starts.
    std::vector<std::vector<Seconds>> wordTimes;

    bool operator==(const EpisodeTranscript&) const = default;
};

/// A service that transcribes a whole recorded file. Several threads may use one at once.
class RecordingTranscriber {
public:
    virtual ~RecordingTranscriber() = default;

    /// `speakers` asks for speaker labels, and `terms` are words to expect. With a `memory`, a transcriber that works
    /// in remote jobs takes up the job of an earlier run instead of uploading again.
    virtual EpisodeTranscript transcribe(const QString& file, const QString& language, bool speakers,
                                         const QStringList& terms, const std::optional<TranscriptJobMemory>& memory,
                                         const std::stop_token& stop) = 0;
};

} // namespace tolvane
