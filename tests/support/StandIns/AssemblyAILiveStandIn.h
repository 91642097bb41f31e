#pragma once

#include "TolvanePlatform/Base/Background.h"
#include "support/StandIns/Shared.h"

#include <QStringList>
#include <QThread>
#include <QUrlQuery>

#include <functional>
#include <optional>
#include <vector>

class QWebSocket;
class QWebSocketServer;

namespace tolvane {

/// Live transcription over a loopback WebSocket, served by a thread of its own. It hears one more word of its
/// transcript with each quarter second of audio, and all of it once the turn is ended.
class AssemblyAILiveStandIn {
public:
    /// What came over one connection.
    struct Take {
        QUrlQuery query;
        QByteArray authorization;
        QByteArrayList chunks;
        /// The types of the text messages.
        QStringList commands;
        /// Set once the connection has ended.
        std::optional<int> closeCode;
    };

    enum class Manner {
        answers,
        neverBegins, ///< Accepts the connection and says nothing by itself.
        onlyBegins,  ///< Sends "Begin", and nothing more by itself.
        drops,       ///< Hangs up as soon as it is connected.
    };

    /// What the account service hands out in place of the key. It needs encoding, as real ones do.
    static constexpr const char* token = "live+token/1=";

    AssemblyAILiveStandIn();
    ~AssemblyAILiveStandIn();

    [[nodiscard]] QUrl url() const { return m_url; }

    void setTranscript(const QString& text) { m_transcript.set(text); }
    void setManner(Manner manner) { m_manner.set(manner); }

    /// These act on the open connections, and return when they have.
    void send(const QString& message);
    void sendTurn(int order, const QString& text, bool isFinal);
    void close(int code, const QString& reason);
    void drop();

    [[nodiscard]] std::vector<Take> takes() const { return m_takes.get(); }

private:
    void accept(QWebSocket* socket);
    void hear(QWebSocket* socket, std::size_t take, const QByteArray& chunk);
    void obey(QWebSocket* socket, std::size_t take, const QString& message);
    void forEachSocket(const std::function<void(QWebSocket&)>& action);

    Shared<QString> m_transcript;
    Shared<Manner> m_manner;
    Shared<std::vector<Take>> m_takes;
    QThread m_thread;
    QWebSocketServer* m_server;
    /// Lives on the thread, and carries the work that the test hands it.
    Courier* m_courier = new Courier;
    QUrl m_url;
};

} // namespace tolvane
