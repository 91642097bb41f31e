#pragma once

#include "TolvanePlatform/Net/Transfer.h"

#include <mutex>
#include <thread>
#include <vector>

namespace tolvane {

/// The thread that drives a session's transfers, and their pool of connections. It sleeps while there are none.
/// Private to this folder.
class TransferLoop {
public:
    TransferLoop(int connectionsPerHost, Seconds deadAfter);

    void start(std::shared_ptr<Transfer> transfer);

    /// Returns, or throws, only when the loop has stopped calling into `plan`.
    HttpResponse perform(const Transfer::Plan& plan, const std::stop_token& stop);

private:
    void run(const std::stop_token& stop);
    void admitNew();
    void endCompleted();
    void endAbandoned();
    void end(CURL* handle, CURLcode result);
    void waitForWork();
    void wake() { curl_multi_wakeup(m_multi.get()); }

    Owned<CURLM, curl_multi_cleanup> m_multi;
    int m_deadAfterMilliseconds;
    std::mutex m_mutex;
    std::vector<std::shared_ptr<Transfer>> m_new;
    std::map<CURL*, std::shared_ptr<Transfer>> m_running;
    std::jthread m_thread;
};

} // namespace tolvane
