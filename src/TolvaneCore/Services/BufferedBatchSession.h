#pragma once

#include "TolvaneCore/Services/Transcription.h"

#include <mutex>

namespace tolvane {

/// Lets a batch service stand in for a live one: collects the take, and transcribes it when the user stops.
class BufferedBatchSession final : public TranscriptionSession {
public:
    BufferedBatchSession(std::shared_ptr<BatchTranscriber> transcriber, TranscriptionConfig config);

    void start(PartialHandler, const std::stop_token&) override {}
    void append(QByteArrayView pcm) override;
    /// A long take gets more time than `timeout`.
    TranscriptResult finish(Seconds timeout, const std::stop_token& stop) override;
    void cancel() override;
    [[nodiscard]] std::exception_ptr failure() const override { return nullptr; }

private:
    const std::shared_ptr<BatchTranscriber> m_transcriber;
    const TranscriptionConfig m_config;
    std::mutex m_mutex;
    QByteArray m_audio;
};

} // namespace tolvane
