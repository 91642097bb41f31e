#pragma once

#include "TolvaneCore/Services/Transcription.h"
#include "TolvanePlatform/Base/Clock.h"

#include <mutex>
#include <variant>

namespace tolvane {

/// A live service with a scripted ending. Its n-th partial text comes with the n-th half second of audio.
class MockTranscriptionProvider : public TranscriptionProvider {
public:
    struct Text {
        QString text;
    };
    struct FailOnStart {
        TranscriptionError error;
    };
    struct FailOnFinish {
        TranscriptionError error;
    };
    /// Sleeps out the whole time-out, then answers with the last partial text.
    struct HangOnFinish {};
    using Behavior = std::variant<Text, FailOnStart, FailOnFinish, HangOnFinish>;

    MockTranscriptionProvider(QString id, Behavior behavior, QStringList partials = {}, Clock& clock = Clock::system());

    [[nodiscard]] QString id() const override { return m_id; }
    [[nodiscard]] std::shared_ptr<TranscriptionSession> makeSession(const TranscriptionConfig& config) override;

private:
    friend class MockSession;

    QString m_id;
    Behavior m_behavior;
    QStringList m_partials;
    Clock& m_clock;
};

class MockSession : public TranscriptionSession {
public:
    explicit MockSession(MockTranscriptionProvider provider) : m_provider(std::move(provider)) {}

    void start(PartialHandler onPartial, const std::stop_token& stop) override;
    void append(QByteArrayView pcm) override;
    TranscriptResult finish(Seconds timeout, const std::stop_token& stop) override;
    void cancel() override {}
    [[nodiscard]] std::exception_ptr failure() const override;

private:
    const MockTranscriptionProvider m_provider;
    std::mutex m_mutex;
    qsizetype m_bytes = 0;
    PartialHandler m_onPartial;
};

/// A batch service that always gives the same text, or the same error.
class MockBatchTranscriber : public BatchTranscriber {
public:
    MockBatchTranscriber(QString id, std::variant<QString, TranscriptionError> result);

    [[nodiscard]] QString id() const override { return m_id; }
    TranscriptResult transcribe(const QByteArray& pcm, const TranscriptionConfig& config, Seconds timeout,
                                const std::stop_token& stop) override;

private:
    QString m_id;
    std::variant<QString, TranscriptionError> m_result;
};

} // namespace tolvane
