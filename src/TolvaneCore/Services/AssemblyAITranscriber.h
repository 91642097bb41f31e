#pragma once

#include "TolvaneCore/Audio/AudioLength.h"
#include "TolvaneCore/Services/RecordingTranscriber.h"
#include "TolvaneCore/Services/TranscriptJob.h"

namespace tolvane {

/// Transcribes a recording at AssemblyAI: uploads it, starts a job, waits for it and deletes it again.
///
/// With a memory, a failure or a stop leaves the job for the next run. Without one, nobody would ever delete it, so the
/// call first waits for the job to end, for up to `cleanupLimit`, even when stopped.
class AssemblyAITranscriber final : public RecordingTranscriber {
public:
    struct Options {
        Seconds pollEvery = 3s;
        /// 0 for a file that cannot be read.
        std::function<Seconds(const QString&)> length = AudioLength::seconds;
        Seconds cleanupLimit = 1200s;
    };

    AssemblyAITranscriber(AssemblyAIRoute route, std::shared_ptr<EpisodeHTTP> http, Options options,
                          Clock& clock = Clock::system());

    [[nodiscard]] const AssemblyAIRoute& route() const { return m_route; }

    EpisodeTranscript transcribe(const QString& file, const QString& language, bool speakers, const QStringList& terms,
                                 const std::optional<TranscriptJobMemory>& memory,
                                 const std::stop_token& stop) override;

private:
    using Memory = std::optional<TranscriptJobMemory>;

    [[nodiscard]] std::optional<TranscriptJob> job(const std::optional<QString>& id) const;
    /// The final answer of an earlier run's job, if there is one to be had.
    [[nodiscard]] std::optional<QJsonObject> resume(const TranscriptJobMemory& memory,
                                                    const std::stop_token& stop) const;
    [[nodiscard]] QString upload(const QString& file, const Memory& memory, const std::stop_token& stop) const;
    [[nodiscard]] QJsonObject runJob(const HttpRequest& create, const Memory& memory,
                                     const std::stop_token& stop) const;

    AssemblyAIRoute m_route;
    std::shared_ptr<EpisodeHTTP> m_http;
    Options m_options;
    Clock& m_clock;
};

} // namespace tolvane
