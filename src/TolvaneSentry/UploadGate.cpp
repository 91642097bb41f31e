/*
 * Holds a process-wide switch and the set of requests under way, both under one mutex. A request
 * enters the set with a stop source of its own, runs without the mutex and leaves the set however
 * it ends; closing turns the switch off and stops every source in the set.
 */
#include "TolvaneSentry/UploadGate.h"

#include "TolvanePlatform/Base/Cancellation.h"

#include <mutex>
#include <set>

namespace tolvane {
namespace {

struct Gate {
    std::mutex mutex;
    bool isOpen = false;
    std::set<std::stop_source*> running;
};

Gate& gate()
{
    static Gate instance;
    return instance;
}

} // namespace

bool UploadGate::isOpen()
{
    const std::scoped_lock lock(gate().mutex);
    return gate().isOpen;
}

void UploadGate::open()
{
    const std::scoped_lock lock(gate().mutex);
    gate().isOpen = true;
}

void UploadGate::close()
{
    const std::scoped_lock lock(gate().mutex);
    gate().isOpen = false;
    // Stop callbacks run inside `request_stop`, with the mutex held, so none of them may call back
    // into the gate.
    for (std::stop_source* source : gate().running)
        source->request_stop();
}

HttpResponse UploadGate::send(HttpSession& session, const HttpRequest& request, const std::stop_token& stop)
{
    std::stop_source own;
    const std::stop_callback forward(stop, [&own] { own.request_stop(); });
    {
        // Check and entry share one lock; otherwise a close between them would miss this request
        // and let it run on.
        const std::scoped_lock lock(gate().mutex);
        if (!gate().isOpen)
            throw UploadRefused();
        gate().running.insert(&own);
    }
    // Declared after `own` and so destroyed before it: the pointer is out of the set before the
    // stop source is gone, on return and on exception alike.
    struct Leave {
        std::stop_source* source;
        ~Leave()
        {
            const std::scoped_lock lock(gate().mutex);
            gate().running.erase(source);
        }
    } leave{&own};
    try {
        return session.send(request, own.get_token());
    } catch (const CancellationError&) {
        // Tells the two causes apart: a cancellation with the gate closed becomes `UploadRefused`,
        // while one through the caller's `stop` with the gate open passes on unchanged.
        if (!isOpen())
            throw UploadRefused();
        throw;
    }
}

} // namespace tolvane
