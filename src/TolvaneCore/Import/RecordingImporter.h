#pragma once

#include "TolvaneCore/History/UsageTracker.h"
#include "TolvaneCore/Notes/MeetingNotes.h"
#include "TolvaneCore/Services/LLMClient.h"
#include "TolvaneCore/Services/Transcription.h"

#include <functional>
#include <memory>

namespace tolvane {

/// Turns a long recording into notes with a batch speech service: cut into chunks of about 30 s at quiet points,
/// silent ones skipped, at most `parallel` of them transcribed at once, each tried twice, then a short summary.
/// It gives up early when every chunk so far failed, four or more of them.
///
/// Failures are `RecordingImportError` and `CancellationError`; a single chunk's failure leaves a placeholder line.
class RecordingImporter {
public:
    /// (finished, total) chunks, on the thread of `run`.
    using Progress = std::function<void(int finished, int total)>;
    /// The next piece of `TargetAudio`, of any size, or nothing at the end.
    using Blocks = std::function<std::optional<QByteArray>()>;

    /// `llm` and `usage` may be null; without a language model there is no summary.
    RecordingImporter(std::shared_ptr<BatchTranscriber> transcriber, TranscriptionConfig config,
                      std::shared_ptr<LLMClient> llm, QString model, std::shared_ptr<UsageTracker> usage,
                      Seconds maxSeconds, int parallel);

    [[nodiscard]] MeetingNotes run(const QString& file, const QDateTime& startedAt, const Progress& progress,
                                   const std::stop_token& stop) const;
    /// `duration` is the caller's word for the length: it decides the limit, the estimate and the notes' duration.
    [[nodiscard]] MeetingNotes run(const Blocks& blocks, Seconds duration, const QDateTime& startedAt,
                                   const Progress& progress, const std::stop_token& stop) const;

private:
    class Run;

    std::shared_ptr<BatchTranscriber> m_transcriber;
    TranscriptionConfig m_config;
    std::shared_ptr<LLMClient> m_llm;
    QString m_model;
    std::shared_ptr<UsageTracker> m_usage;
    Seconds m_maxSeconds;
    int m_parallel;
};

} // namespace tolvane
