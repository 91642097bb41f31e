/*
 * Runs an httplib server on a loopback port and takes each request from receivedOf() through
 * handle() to write(). handle() records the request, looks for a script, waits out a stall, and
 * otherwise turns to the subclass's answer(). m_mutex guards the record, the scripts, the release
 * count and the stop flag, which test and serving threads share. The constructor binds the port,
 * the first url() starts the serving thread, and stop() ends it while the subclass is still whole.
 */
#include "support/StandIns/HttpStandIn.h"

#include "TolvanePlatform/Base/Files.h"

#include <httplib.h>

namespace tolvane {
namespace {

/// With a pool, stalled requests and idle connections would starve the others.
class ThreadPerConnection final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> serve) override { m_threads.emplace_back(std::move(serve)); }
    // Destroying a jthread joins it, so this returns only after the connections have ended, which
    // is why stop() keeps hanging them up.
    void shutdown() override { m_threads.clear(); }

private:
    std::vector<std::jthread> m_threads;
};

// Gives the port of the descriptor's own end or of its peer, depending on getName. Whatever is not
// an IPv4 socket, such as an open file, gives 0.
int portOf(int descriptor, decltype(::getsockname) getName)
{
    sockaddr_in address{};
    socklen_t size = sizeof address;
    const bool known = getName(descriptor, reinterpret_cast<sockaddr*>(&address), &size) == 0;
    return known && address.sin_family == AF_INET ? ntohs(address.sin_port) : 0;
}

/// The server does not hand out its sockets, so they are found among the process's descriptors.
void hangUp(int serverPort, std::optional<int> onlyClientPort = std::nullopt)
{
    for (const QString& name : Files::list("/proc/self/fd")) {
        const int descriptor = name.toInt();
        const int clientPort = portOf(descriptor, ::getpeername);
        // The listening socket has no peer, so it is passed over. Without onlyClientPort the
        // comparison is of clientPort with itself and holds. A client in this same process is
        // spared, since its own end is not on serverPort.
        if (clientPort != 0 && clientPort == onlyClientPort.value_or(clientPort) &&
            portOf(descriptor, ::getsockname) == serverPort)
            ::shutdown(descriptor, SHUT_RDWR);
    }
}

Received receivedOf(const httplib::Request& request)
{
    Received received{.method = QByteArray::fromStdString(request.method),
                      .path = QString::fromStdString(request.target),
                      .body = QByteArray::fromStdString(request.body),
                      .connection = request.remote_port};
    // Names are lowered because Received::header() looks them up that way.
    for (const auto& [name, value] : request.headers)
        received.headers[QByteArray::fromStdString(name).toLower()] = QString::fromStdString(value);
    for (const auto& [name, part] : request.files)
        received.form[QString::fromStdString(name)] = QByteArray::fromStdString(part.content);
    return received;
}

void write(const Reply& reply, httplib::Response& response)
{
    response.status = reply.status;
    for (const auto& [name, value] : reply.headers)
        response.set_header(name.toStdString(), value.toStdString());
    if (reply.manner == Reply::Manner::streams) {
        // The provider is called again for as long as it returns true, so the stream ends when a
        // write fails.
        const auto writeForever = [body = reply.body](std::size_t, httplib::DataSink& sink) {
            return sink.write(body.constData(), static_cast<std::size_t>(body.size()));
        };
        const std::string type = response.has_header("Content-Type") ? response.get_header_value("Content-Type")
                                                                     : "application/octet-stream";
        response.set_chunked_content_provider(type, writeForever);
        return;
    }
    if (reply.manner != Reply::Manner::breaksOff) {
        response.body = reply.body.toStdString();
        return;
    }
    // The announced length is that of the whole body, so for 100 bytes the client gets 50 and
    // then, because of the false, a closed connection.
    const auto writeHalf = [body = reply.body](std::size_t, std::size_t size, httplib::DataSink& sink) {
        sink.write(body.constData(), size / 2);
        return false;
    };
    response.set_content_provider(static_cast<std::size_t>(reply.body.size()), "application/octet-stream", writeHalf);
}

} // namespace

HttpStandIn::HttpStandIn() : m_server(std::make_unique<httplib::Server>())
{
    listen("http");
}

HttpStandIn::HttpStandIn(const QString& certificateFile, const QString& keyFile)
    : m_server(std::make_unique<httplib::SSLServer>(qPrintable(certificateFile), qPrintable(keyFile)))
{
    listen("https");
}

HttpStandIn::~HttpStandIn()
{
    stop();
}

void HttpStandIn::listen(const QString& scheme)
{
    const httplib::Server::Handler serve = [this](const httplib::Request& request, httplib::Response& response) {
        const Reply reply = handle(receivedOf(request));
        // The connection is cut before the reply is written, so the client does not get to see it.
        if (reply.manner == Reply::Manner::drops)
            hangUp(m_port, request.remote_port);
        write(reply, response);
    };
    m_server->Get(".*", serve).Post(".*", serve).Delete(".*", serve);
    m_server->new_task_queue = [] { return new ThreadPerConnection; };
    m_server->set_tcp_nodelay(true).set_keep_alive_max_count(always).set_keep_alive_timeout(30).set_read_timeout(30);
    // By default it lets others share its port, and tests that run side by side would get each other's requests.
    m_server->set_socket_options([](socket_t) {});

    m_port = m_server->bind_to_any_port("127.0.0.1");
    if (m_port <= 0)
        throw std::runtime_error("A stand-in could not listen");
    m_origin = scheme + "://127.0.0.1:" + QString::number(m_port);
}

QUrl HttpStandIn::url(const QString& path) const
{
    const std::scoped_lock lock(m_mutex);
    // Under the lock, two first calls start one thread between them. After stop() the address is
    // still returned, but nothing is started.
    if (!m_thread.joinable() && !m_stopped) {
        m_thread = std::jthread([this] { m_server->listen_after_bind(); });
        // httplib's stop() acts on a server that is running, so a stop() right after this call
        // must not find it still starting.
        while (!m_server->is_running())
            std::this_thread::yield();
    }
    return m_origin + path;
}

void HttpStandIn::stop()
{
    std::unique_lock lock(m_mutex);
    // A subclass's destructor calls this and the base destructor calls it again; the second call
    // ends here.
    if (std::exchange(m_stopped, true))
        return;
    m_released.notify_all();
    const bool serving = m_thread.joinable();
    // handle() needs the mutex, so joining the thread with it locked would deadlock.
    lock.unlock();
    if (!serving)
        return;

    m_server->stop();
    // Again and again, because a connection may be accepted just as the server stops.
    const std::jthread hangingUp([this](const std::stop_token& ended) {
        for (; !ended.stop_requested(); std::this_thread::sleep_for(1ms))
            hangUp(m_port);
    });
    // The server's thread ends after its connections have. hangingUp runs until then, and is
    // stopped and joined by its destructor on return.
    m_thread.join();
}

void HttpStandIn::script(const QString& start, Reply reply, int times)
{
    const std::scoped_lock lock(m_mutex);
    // Used-up scripts stay in the queue with timesLeft at 0, and handle() skips them.
    m_scripts.push_back({start, std::move(reply), times});
}

void HttpStandIn::clearScripts()
{
    const std::scoped_lock lock(m_mutex);
    m_scripts.clear();
}

void HttpStandIn::release()
{
    const std::scoped_lock lock(m_mutex);
    ++m_releases;
    m_released.notify_all();
}

std::vector<Received> HttpStandIn::requests(const QString& start) const
{
    // The matches are copied under the lock, so the caller can read them while more requests come
    // in.
    const std::scoped_lock lock(m_mutex);
    std::vector<Received> matching;
    std::ranges::copy_if(m_requests, std::back_inserter(matching),
                         [&](const Received& request) { return request.matches(start); });
    return matching;
}

Reply HttpStandIn::handle(const Received& request)
{
    std::unique_lock lock(m_mutex);
    m_requests.push_back(request);
    const auto script = std::ranges::find_if(m_scripts, [&](const Script& candidate) {
        return candidate.timesLeft > 0 && request.matches(candidate.start);
    });
    if (script != m_scripts.end()) {
        --script->timesLeft;
        if (script->reply.manner != Reply::Manner::stalls)
            return script->reply;
        // Copied before the wait, which gives up the lock: clearScripts() may then remove the
        // script and leave the iterator dangling.
        const auto then = script->reply.afterStall;
        // A count tells earlier releases from later ones. A request that stalls at count 2 goes on
        // at 3, and one that stalls after that waits for 4.
        m_released.wait(lock, [this, before = m_releases] { return m_stopped || m_releases > before; });
        if (then && !m_stopped)
            return *then;
    }
    if (m_stopped)
        return Reply::drop();
    lock.unlock();
    return answer(request);
}

} // namespace tolvane
