#pragma once

#include "TolvanePlatform/Desktop/X11/Connection.h"

#include <functional>
#include <thread>

namespace tolvane::X11 {

/// Hands a connection's events to `handler` on a thread of its own. Destroying it ends the connection's use.
class EventThread {
public:
    EventThread(const Connection& connection, std::function<void(const xcb_generic_event_t&)> handler);
    ~EventThread();

private:
    const Connection& m_connection;
    std::jthread m_thread;
};

} // namespace tolvane::X11
