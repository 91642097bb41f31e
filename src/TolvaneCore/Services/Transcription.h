#pragma once

#include "TolvaneCore/Services/TranscriptionError.h"
#include "TolvanePlatform/Base/Time.h"

#include <QByteArray>
#include <QStringList>

#include <functional>
#include <memory>
#include <stop_token>

// The speech-to-text contracts. All audio is signed 16-bit little-endian mono PCM.

namespace tolvane {

struct TranscriptionConfig {
    int sampleRate = 16000;
    /// In the user's order; empty states no language.
    QStringList languageCodes = {"ro", "en"};
    /// Words the service should favour.
    QStringList keyterms;
    /// How long a live session may take to connect.
    Seconds connectTimeout = 1s;

    bool operator==(const TranscriptionConfig&) const = default;
};

struct TranscriptResult {
    QString text;
    /// The wait for the final text ran out, and this is the last partial one.
    bool usedPartial = false;
    QString provider;
    Seconds billedSeconds = 0s;

    bool operator==(const TranscriptResult&) const = default;
};

/// One take in flight. Its operations may be called from different threads at once.
class TranscriptionSession {
public:
    /// Gets the whole text recognised so far, on any thread.
    using PartialHandler = std::function<void(const QString&)>;

    virtual ~TranscriptionSession() = default;

    /// Blocks until the session is connected. Audio appended before that is kept.
    virtual void start(PartialHandler onPartial, const std::stop_token& stop) = 0;

    /// Returns at once.
    virtual void append(QByteArrayView pcm) = 0;

    /// The user stopped, and is willing to wait `timeout` for the final text.
    virtual TranscriptResult finish(Seconds timeout, const std::stop_token& stop) = 0;

    /// Abandons the take. Safe at any time, and never blocks.
    virtual void cancel() = 0;

    /// What ended the session early; null while it is healthy.
    [[nodiscard]] virtual std::exception_ptr failure() const = 0;
};

/// A service that opens live sessions.
class TranscriptionProvider {
public:
    virtual ~TranscriptionProvider() = default;

    /// Names the service in results and in the usage ledger.
    [[nodiscard]] virtual QString id() const = 0;

    /// Neither blocks nor fails: connecting is left to `start`.
    [[nodiscard]] virtual std::shared_ptr<TranscriptionSession> makeSession(const TranscriptionConfig& config) = 0;
};

/// A service that turns a whole buffer into text. Several threads may use one at once.
class BatchTranscriber {
public:
    virtual ~BatchTranscriber() = default;

    [[nodiscard]] virtual QString id() const = 0;

    virtual TranscriptResult transcribe(const QByteArray& pcm, const TranscriptionConfig& config, Seconds timeout,
                                        const std::stop_token& stop) = 0;
};

} // namespace tolvane
