/*
 * Offers web sockets to any thread while the Qt sockets themselves live on one shared thread. A
 * WebSocket is only a handle: its calls are posted to that thread, where they find the Connection
 * through a shared QPointer. The Connection owns the QWebSocket, passes messages to the listener,
 * works out how the connection ended and deletes itself. It can therefore outlive its WebSocket,
 * for instance during a delayed close.
 */
#include "TolvanePlatform/Net/WebSocket.h"

#include "TolvanePlatform/Base/Background.h"

#include <QCoreApplication>
#include <QNetworkRequest>
#include <QThread>
#include <QTimer>
#include <QWebSocket>

namespace tolvane {
namespace {

constexpr quint64 largestMessage = 16 * 1024 * 1024;
constexpr auto longestGoodbye = 5s;

/// Lives on the sockets' thread and owns them all. The thread ends with the application.
Courier& socketOwner()
{
    static Courier* const owner = [] {
        // Static, because the post routine below must be a plain function and so cannot capture
        // it.
        static auto* const thread = new QThread;
        auto* const object = new Courier;
        thread->setObjectName("websocket");
        object->moveToThread(thread);
        // Runs on the sockets' thread as it ends, so the connections are destroyed where they
        // live. The list is copied, because each deletion changes the original.
        QObject::connect(thread, &QThread::finished, object, [object] { qDeleteAll(QObjectList(object->children())); });
        qAddPostRoutine([] {
            thread->quit();
            thread->wait();
        });
        thread->start();
        return object;
    }();
    return *owner;
}

void onSocketThread(std::function<void()> action)
{
    socketOwner().post(std::move(action));
}

} // namespace

class WebSocket::Connection : public QObject {
public:
    Connection(const QNetworkRequest& request, Listener listener)
        : QObject(&socketOwner()), m_listener(std::move(listener))
    {
        m_socket.setMaxAllowedIncomingMessageSize(largestMessage);
        connect(&m_socket, &QWebSocket::binaryMessageReceived, this, m_listener.onMessage);
        connect(&m_socket, &QWebSocket::textMessageReceived, this,
                [this](const QString& text) { m_listener.onMessage(text.toUtf8()); });
        connect(&m_socket, &QWebSocket::connected, this, [this] { m_wasAccepted = true; });
        connect(&m_socket, &QWebSocket::aboutToClose, this, [this] { noteCloseFrame(); });
        // Queued, so that messages and a close frame that came just before the end are read first.
        connect(&m_socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, &Connection::end,
                Qt::QueuedConnection);
        connect(&m_socket, &QWebSocket::disconnected, this, &Connection::end, Qt::QueuedConnection);
        m_socket.open(request);
    }

    // Destroying an open socket can still emit signals, which must not reach an object that is
    // half gone. The listener hears nothing of such an end.
    ~Connection() override { m_socket.disconnect(this); }

    QWebSocket& socket() { return m_socket; }

    void closeAfter(Seconds delay)
    {
        // The first call wins. A socket told to close after 5 s keeps that delay when its
        // WebSocket is destroyed, though the destructor asks for 0 s.
        if (std::exchange(m_isClosing, true))
            return;
        QTimer::singleShot(clampedMilliseconds(delay), Qt::PreciseTimer, this, [this] {
            // Without an open connection there is nobody to say goodbye to, so the attempt is
            // dropped.
            if (m_socket.state() != QAbstractSocket::ConnectedState)
                return deleteLater();
            m_socket.close();
            // Usually `end` deletes this object once the peer has answered. The timer covers a
            // peer that never does.
            QTimer::singleShot(longestGoodbye, this, &QObject::deleteLater);
        });
    }

private:
    /// Qt gives a normal close code even to a connection that just broke, so that code alone proves no close frame.
    void noteCloseFrame()
    {
        // A code of 1000 after an error is not recorded, so `end` reports 0. A code of 1001 is
        // recorded even then, as it is not the one Qt fills in.
        const bool broke = !m_wasAccepted || m_socket.error() != QAbstractSocket::UnknownSocketError;
        if (!broke || m_socket.closeCode() != QWebSocketProtocol::CloseCodeNormal)
            m_closeFrame = Ending{m_socket.closeCode(), m_socket.closeReason()};
    }

    void end()
    {
        // Both an error and the disconnect can lead here. Taking the callback out makes the second
        // call silent.
        if (const auto onEnded = std::exchange(m_listener.onEnded, nullptr))
            onEnded(m_closeFrame.value_or(Ending{0, m_socket.errorString()}));
        deleteLater();
    }

    Listener m_listener;
    std::optional<Ending> m_closeFrame;
    bool m_wasAccepted = false;
    bool m_isClosing = false;
    QWebSocket m_socket;
};

WebSocket::WebSocket(const QUrl& url, const HttpHeaders& headers, Listener listener)
    : m_connection(std::make_shared<QPointer<Connection>>())
{
    // Checked on the caller's thread, where a throw can still reach the caller.
    checkHeaders(headers);
    onSocketThread([connection = m_connection, url, headers, listener = std::move(listener)] {
        QNetworkRequest request(url);
        for (const auto& [name, value] : headers)
            request.setRawHeader(name, value.toUtf8());
        *connection = new Connection(request, listener);
    });
}

WebSocket::~WebSocket()
{
    closeAfter(0s);
}

void WebSocket::sendText(const QString& text)
{
    withConnection([text](Connection& connection) { connection.socket().sendTextMessage(text); });
}

void WebSocket::sendBinary(const QByteArray& bytes)
{
    withConnection([bytes](Connection& connection) { connection.socket().sendBinaryMessage(bytes); });
}

void WebSocket::closeAfter(Seconds delay)
{
    withConnection([delay](Connection& connection) { connection.closeAfter(delay); });
}

void WebSocket::withConnection(std::function<void(Connection&)> action)
{
    // The action holds the shared pointer and not `this`, so it may run after the WebSocket is
    // gone. The QPointer turns null when the Connection is deleted, and the action is then
    // skipped.
    onSocketThread([connection = m_connection, action = std::move(action)] {
        if (*connection)
            action(**connection);
    });
}

} // namespace tolvane
