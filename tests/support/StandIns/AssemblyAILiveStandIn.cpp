/*
 * Plays the live service on m_thread, where the server, its sockets and the courier live. Calls
 * from the test cross over through the courier, while the transcript, the manner and the takes are
 * held in Shared members that both sides use. accept() gives a connection its index in m_takes,
 * checks it and greets it; from then on hear() records audio and obey() records commands under
 * that index, and both reply only as the manner allows.
 */
#include "support/StandIns/AssemblyAILiveStandIn.h"

#include "support/StandIns/AssemblyAIStandIn.h"

#include <QJsonDocument>
#include <QWebSocket>
#include <QWebSocketServer>

namespace tolvane {
namespace {

using Takes = std::vector<AssemblyAILiveStandIn::Take>;

QString turn(int order, const QString& text, bool isFinal)
{
    const QJsonObject message{{"type", "Turn"}, {"turn_order", order}, {"transcript", text}, {"end_of_turn", isFinal}};
    return QJsonDocument(message).toJson(QJsonDocument::Compact);
}

bool isWellFormed(const QString& path, const QUrlQuery& query)
{
    return path == u"/v3/ws" && query.queryItemValue("encoding") == u"pcm_s16le" &&
           query.queryItemValue("sample_rate").toInt() > 0 && !query.queryItemValue("speech_model").isEmpty();
}

} // namespace

AssemblyAILiveStandIn::AssemblyAILiveStandIn() : m_server(new QWebSocketServer({}, QWebSocketServer::NonSecureMode))
{
    m_server->moveToThread(&m_thread);
    m_courier->moveToThread(&m_thread);
    // Deferred deletions are still carried out when a thread finishes, so both objects are
    // destroyed on the thread they belong to.
    QObject::connect(&m_thread, &QThread::finished, m_server, &QObject::deleteLater);
    QObject::connect(&m_thread, &QThread::finished, m_courier, &QObject::deleteLater);
    QObject::connect(m_server, &QWebSocketServer::newConnection, m_server,
                     [this] { accept(m_server->nextPendingConnection()); });
    m_thread.start();

    const auto listen = [this] {
        m_server->listen(QHostAddress::LocalHost);
        m_url = m_server->serverUrl();
    };
    // The sockets belong to m_thread, so listening has to start there. run() returns once that is
    // done, so m_url is set before the constructor ends.
    m_courier->run(listen);
}

AssemblyAILiveStandIn::~AssemblyAILiveStandIn()
{
    // This needs the thread's event loop, so it comes before quit(). The wait then keeps the
    // handlers, which use this object, from outliving it.
    drop();
    m_thread.quit();
    m_thread.wait();
}

void AssemblyAILiveStandIn::accept(QWebSocket* socket)
{
    // A socket from nextPendingConnection() belongs to the caller. As a child of the server it is
    // found by forEachSocket() and deleted with the server.
    socket->setParent(m_server);
    const Take take{QUrlQuery(socket->requestUrl()), socket->request().rawHeader("Authorization")};
    // Takes are appended and not removed, so the index stays valid when the vector grows, where a
    // pointer would not.
    const std::size_t index = m_takes.with([&](Takes& takes) {
        takes.push_back(take);
        return takes.size() - 1;
    });

    QObject::connect(socket, &QWebSocket::binaryMessageReceived, socket,
                     [=, this](const QByteArray& chunk) { hear(socket, index, chunk); });
    QObject::connect(socket, &QWebSocket::textMessageReceived, socket,
                     [=, this](const QString& message) { obey(socket, index, message); });
    // Connected before the checks below, so that refused connections get their close code recorded
    // too.
    QObject::connect(socket, &QWebSocket::disconnected, socket, [=, this] {
        m_takes.with([&](Takes& takes) { takes[index].closeCode = socket->closeCode(); });
        socket->deleteLater();
    });

    const Manner manner = m_manner.get();
    // Either the key in the header or the token in the query will do. Full decoding turns "%2B"
    // back into the "+" that the token contains.
    if (take.authorization != AssemblyAIStandIn::key && take.query.queryItemValue("token", QUrl::FullyDecoded) != token)
        socket->close(QWebSocketProtocol::CloseCodePolicyViolated, "Invalid API key");
    else if (!isWellFormed(socket->requestUrl().path(), take.query))
        socket->close(QWebSocketProtocol::CloseCodePolicyViolated, "Invalid request");
    else if (manner == Manner::drops)
        socket->abort();
    else if (manner != Manner::neverBegins)
        socket->sendTextMessage(R"({"type": "Begin"})");
}

void AssemblyAILiveStandIn::hear(QWebSocket* socket, std::size_t take, const QByteArray& chunk)
{
    constexpr int chunksPerWord = 5;
    const qsizetype chunks = m_takes.with([&](Takes& takes) {
        takes[take].chunks.append(chunk);
        return takes[take].chunks.size();
    });
    const QStringList words = m_transcript.get().split(u' ', Qt::SkipEmptyParts);
    // With the transcript "one two", chunk 5 brings "one", chunk 10 "one two", and chunk 15
    // nothing more. Chunks are counted whatever their length, and these turns are not final.
    if (m_manner.get() == Manner::answers && chunks % chunksPerWord == 0 && chunks / chunksPerWord <= words.size())
        socket->sendTextMessage(turn(0, words.first(chunks / chunksPerWord).join(u' '), false));
}

void AssemblyAILiveStandIn::obey(QWebSocket* socket, std::size_t take, const QString& message)
{
    const QString type = QJsonDocument::fromJson(message.toUtf8())[u"type"].toString();
    // Recorded before the manner is looked at, so commands that get no reply show in the take as
    // well. Malformed JSON is recorded as an empty type.
    m_takes.with([&](Takes& takes) { takes[take].commands.append(type); });
    if (m_manner.get() != Manner::answers)
        return;
    // The final turn carries the whole transcript, however little audio has come.
    if (type == u"ForceEndpoint")
        socket->sendTextMessage(turn(0, m_transcript.get(), true));
    else if (type == u"Terminate")
        socket->sendTextMessage(R"({"type": "Termination"})");
}

void AssemblyAILiveStandIn::send(const QString& message)
{
    forEachSocket([&](QWebSocket& socket) {
        socket.sendTextMessage(message);
        socket.flush();
    });
}

void AssemblyAILiveStandIn::sendTurn(int order, const QString& text, bool isFinal)
{
    send(turn(order, text, isFinal));
}

void AssemblyAILiveStandIn::close(int code, const QString& reason)
{
    forEachSocket([&](QWebSocket& socket) { socket.close(static_cast<QWebSocketProtocol::CloseCode>(code), reason); });
}

void AssemblyAILiveStandIn::drop()
{
    forEachSocket(&QWebSocket::abort);
}

void AssemblyAILiveStandIn::forEachSocket(const std::function<void(QWebSocket&)>& action)
{
    // findChildren() returns a list of its own, and closed sockets are deleted later by the event
    // loop, so an action may end connections during the loop.
    const auto visit = [&] {
        for (QWebSocket* socket : m_server->findChildren<QWebSocket*>())
            action(*socket);
    };
    m_courier->run(visit);
}

} // namespace tolvane
