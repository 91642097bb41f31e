#pragma once

#include "support/StandIns/Exchange.h"

#include <condition_variable>
#include <deque>
#include <limits>
#include <memory>
#include <mutex>
#include <thread>

namespace httplib {
class Server;
}

namespace tolvane {

/// A web server on a loopback port that records what it gets, and answers from threads of its own.
/// By itself it knows only scripted replies; each outside service is a subclass.
class HttpStandIn {
public:
    static constexpr int always = std::numeric_limits<int>::max();

    HttpStandIn();
    /// Speaks https with this certificate and key.
    HttpStandIn(const QString& certificateFile, const QString& keyFile);
    virtual ~HttpStandIn();

    /// Serving starts with the first call, once the subclass is whole, since serving calls its `answer`.
    [[nodiscard]] QUrl url(const QString& path = {}) const;

    /// Gives `reply` to the next `times` requests whose "METHOD /path" begins with `start`. Earlier scripts go first.
    void script(const QString& start, Reply reply, int times = 1);
    void clearScripts();
    /// Lets the requests that are stalled now go on.
    void release();

    /// Those whose "METHOD /path" begins with `start`, oldest first. A request shows here before it is answered.
    [[nodiscard]] std::vector<Received> requests(const QString& start = {}) const;

    /// Takes a request as if it had come over the network, which is how the account service relays.
    [[nodiscard]] Reply handle(const Received& request);

    /// From now on connections are refused. A subclass's destructor must call this.
    void stop();

protected:
    [[nodiscard]] virtual Reply answer(const Received&) { return Reply::error(404, "not found"); }

private:
    struct Script {
        QString start;
        Reply reply;
        int timesLeft;
    };

    void listen(const QString& scheme);

    std::unique_ptr<httplib::Server> m_server;
    int m_port = 0;
    QString m_origin;
    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    int m_releases = 0;
    bool m_stopped = false;
    std::deque<Script> m_scripts;
    std::vector<Received> m_requests;
    mutable std::jthread m_thread;
};

} // namespace tolvane
