#pragma once

#include <QString>

#include <functional>

/// Bare names sent to every process of the user's session, this one included. Nothing here reports a failure:
/// without a session bus, a name reaches this process only. Any thread may call these.
namespace tolvane::Broadcast {

/// The name has left the process when this returns, so the process may end right after.
void post(const QString& name);

/// While it lives, each posting of exactly `name` queues one call of `handler` on the main thread.
/// Nothing is queued once its destruction has begun, but a call that was queued before still runs.
class Subscription {
public:
    Subscription(const QString& name, std::function<void()> handler);
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription();
};

} // namespace tolvane::Broadcast
