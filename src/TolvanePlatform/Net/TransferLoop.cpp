/*
 * Runs many transfers on one thread through a libcurl multi handle. Other threads put transfers
 * into `m_new` under the mutex and wake the loop, which moves them to `m_running`, a map that only
 * its own thread touches. Each round lets libcurl work, settles what completed, ends what was
 * cancelled or idle too long, and sleeps until a socket, a deadline or a wake-up. `perform` is the
 * blocking way in and ties a stop token to the transfer's cancellation.
 */
#include "TolvanePlatform/Net/TransferLoop.h"

#include "TolvanePlatform/Base/Cancellation.h"
#include "TolvanePlatform/Net/NetworkError.h"

#include <csignal>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <pthread.h>

namespace tolvane {
namespace {

/// Enough for every service at once. libcurl's own choice shrinks with the number of running transfers.
constexpr long pooledConnections = 24;

CURLM* makeMulti()
{
    // The static makes the global setup run once in the process, even if several loops are created
    // at the same time, and keeps its result for later ones.
    static const CURLcode setUp = curl_global_init(CURL_GLOBAL_DEFAULT);
    CURLM* multi = setUp == CURLE_OK ? curl_multi_init() : nullptr;
    if (!multi)
        throw NetworkError(NetworkError::Kind::unknown);
    return multi;
}

/// TLS writes to sockets without asking the system to hold this signal back.
void blockBrokenPipeSignal()
{
    // The mask belongs to the calling thread alone. With the signal blocked, a write to a closed
    // connection fails with EPIPE, which comes back as an ordinary error, instead of killing the
    // process.
    sigset_t brokenPipe;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);
}

// Lets the kernel drop a connection whose sent data stays unacknowledged for this many
// milliseconds. A failure to set it is ignored, as the connection works without it.
int limitUnacknowledgedTime(void* milliseconds, curl_socket_t socket, curlsocktype)
{
    ::setsockopt(socket, IPPROTO_TCP, TCP_USER_TIMEOUT, milliseconds, sizeof(int));
    return CURL_SOCKOPT_OK;
}

} // namespace

TransferLoop::TransferLoop(int connectionsPerHost, Seconds deadAfter)
    : m_multi(makeMulti()), m_deadAfterMilliseconds(static_cast<int>(clampedMilliseconds(deadAfter).count()))
{
    curl_multi_setopt(m_multi.get(), CURLMOPT_MAX_HOST_CONNECTIONS, static_cast<long>(connectionsPerHost));
    curl_multi_setopt(m_multi.get(), CURLMOPT_MAXCONNECTS, pooledConnections);
    // The thread starts last, because it uses the multi handle at once. As the last member it is
    // also stopped and joined first, before that handle is cleaned up.
    m_thread = std::jthread([this](const std::stop_token& stop) { run(stop); });
}

void TransferLoop::start(std::shared_ptr<Transfer> transfer)
{
    // The handle is set up before it is queued, for once it is in `m_new` the loop's thread may
    // use it at any moment.
    curl_easy_setopt(transfer->handle(), CURLOPT_SOCKOPTFUNCTION, limitUnacknowledgedTime);
    curl_easy_setopt(transfer->handle(), CURLOPT_SOCKOPTDATA, &m_deadAfterMilliseconds);
    {
        const std::scoped_lock lock(m_mutex);
        m_new.push_back(std::move(transfer));
    }
    wake();
}

HttpResponse TransferLoop::perform(const Transfer::Plan& plan, const std::stop_token& stop)
{
    throwIfStopped(stop);
    const auto transfer = std::make_shared<Transfer>(plan);
    auto answer = transfer->answer();
    start(transfer);
    // The flag is set before the wake-up, so the round that follows sees it. The callback is
    // destroyed before `transfer`, and its destructor waits for a call under way, so the captured
    // references stay valid.
    const std::stop_callback onStop(stop, [&] {
        transfer->cancel();
        wake();
    });
    return answer.get();
}

void TransferLoop::run(const std::stop_token& stop)
{
    pthread_setname_np(pthread_self(), "http");
    blockBrokenPipeSignal();
    const std::stop_callback onStop(stop, [this] { wake(); });
    while (!stop.stop_requested()) {
        admitNew();
        int stillRunning = 0;
        curl_multi_perform(m_multi.get(), &stillRunning);
        // Completed transfers are settled first, so one that finished in this very round is not
        // reported as timed out.
        endCompleted();
        endAbandoned();
        waitForWork();
    }
    // Whatever still runs at the stop is settled too, so that nobody waits forever for its answer.
    while (!m_running.empty())
        end(m_running.begin()->first, CURLE_ABORTED_BY_CALLBACK);
}

void TransferLoop::admitNew()
{
    const std::scoped_lock lock(m_mutex);
    for (const auto& transfer : m_new) {
        curl_multi_add_handle(m_multi.get(), transfer->handle());
        m_running.emplace(transfer->handle(), transfer);
    }
    m_new.clear();
}

void TransferLoop::endCompleted()
{
    int remaining = 0;
    while (const CURLMsg* message = curl_multi_info_read(m_multi.get(), &remaining)) {
        // Removing a handle invalidates `message`, so its fields are passed by value.
        if (message->msg == CURLMSG_DONE)
            end(message->easy_handle, message->data.result);
    }
}

void TransferLoop::endAbandoned()
{
    // Collected first, since `end` erases from the map being walked.
    std::vector<CURL*> abandoned;
    for (const auto& [handle, transfer] : m_running) {
        if (transfer->isCancelled() || transfer->patienceLeft() <= 0s)
            abandoned.push_back(handle);
    }
    for (CURL* handle : abandoned)
        end(handle, CURLE_OPERATION_TIMEDOUT);
}

void TransferLoop::end(CURL* handle, CURLcode result)
{
    // The handle leaves the loop before its answer is settled, because settling frees the waiting
    // caller to go on. The extracted map node keeps the transfer alive until `finish` returns.
    curl_multi_remove_handle(m_multi.get(), handle);
    m_running.extract(handle).mapped()->finish(result);
}

void TransferLoop::waitForWork()
{
    // Sleeps no longer than the most impatient transfer allows: with 18 s and 5 s left, 5 s. With
    // nothing running, the limit is the largest that fits, and a wake-up ends the sleep.
    Seconds longest = Seconds::max();
    for (const auto& entry : m_running)
        longest = std::min(longest, entry.second->patienceLeft());
    curl_multi_poll(m_multi.get(), nullptr, 0, static_cast<int>(clampedMilliseconds(longest).count()), nullptr);
}

} // namespace tolvane
