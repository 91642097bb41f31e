#pragma once

#include "TolvanePlatform/Net/HttpMessage.h"

#include <QPointer>

#include <functional>
#include <memory>

namespace tolvane {

/// A client connection, opened on construction and dropped on destruction. Every operation returns at once and takes
/// effect, in order, on one thread that all sockets share; the listener is called there.
class WebSocket {
public:
    struct Ending {
        /// The peer's close code; 0 when the connection failed or broke instead.
        int closeCode = 0;
        /// The peer's reason, or what went wrong.
        QString reason;
    };

    /// May still be called shortly after the socket is destroyed, so it must own what it uses.
    struct Listener {
        /// A text message as UTF-8, or a binary one.
        std::function<void(const QByteArray&)> onMessage;
        /// At most once.
        std::function<void(const Ending&)> onEnded;
    };

    /// Throws for a header that cannot be sent. Certificates are verified, and no redirect is followed.
    WebSocket(const QUrl& url, const HttpHeaders& headers, Listener listener);
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;
    ~WebSocket();

    /// What is sent before the peer has accepted the connection is lost.
    void sendText(const QString& text);
    void sendBinary(const QByteArray& bytes);

    /// Closes normally after `delay`, even if this object is gone by then.
    void closeAfter(Seconds delay);

private:
    class Connection;

    void withConnection(std::function<void(Connection&)> action);

    /// Looked at only on the sockets' thread.
    std::shared_ptr<QPointer<Connection>> m_connection;
};

} // namespace tolvane
