#pragma once

#include "TolvaneCore/Services/AssemblyAIProvider.h"
#include "TolvaneCore/Services/LiveTurns.h"
#include "TolvanePlatform/Net/WebSocket.h"

#include <QJsonObject>

#include <mutex>

namespace tolvane {

/// One take, streamed to AssemblyAI in chunks of 50 ms. The first failure is the one that is kept, and none is after
/// `cancel`. Stopping `start` or `finish` cancels the take.
class AssemblyAISession final : public TranscriptionSession, public std::enable_shared_from_this<AssemblyAISession> {
public:
    AssemblyAISession(QString providerID, AssemblyAIProvider::Options options, TranscriptionConfig config,
                      Clock& clock);

    void start(PartialHandler onPartial, const std::stop_token& stop) override;
    void append(QByteArrayView pcm) override;
    TranscriptResult finish(Seconds timeout, const std::stop_token& stop) override;
    void cancel() override;
    [[nodiscard]] std::exception_ptr failure() const override;

private:
    using Lock = std::unique_lock<std::mutex>;

    void open(PartialHandler onPartial);
    void waitForBegin();
    void fail(const std::exception_ptr& error);
    void handleMessage(const QByteArray& bytes);
    void handleEnding(const WebSocket::Ending& ending);

    // All that follows needs the lock.
    void begin(const QJsonObject& message);
    [[nodiscard]] bool waitForFinalText(Lock& lock, Seconds timeout);
    void throwIfOver() const;
    [[nodiscard]] qsizetype chunkSize() const;
    void sendWholeChunks();
    void close();
    void waitForChange(Lock& lock, Seconds until);
    void announceChange();

    const QString m_providerID;
    const AssemblyAIProvider::Options m_options;
    const TranscriptionConfig m_config;
    Clock& m_clock;
    std::stop_source m_cancelled;

    mutable std::mutex m_mutex;
    std::stop_source m_changed;
    std::optional<WebSocket> m_socket;
    PartialHandler m_onPartial;
    Seconds m_openedAt = 0s;
    QByteArray m_unsent;
    LiveTurns m_turns;
    qint64 m_messageCount = 0;
    bool m_connected = false;
    bool m_terminated = false;
    std::exception_ptr m_failure;
};

} // namespace tolvane
