#pragma once

#include "TolvanePlatform/Base/Result.h"
#include "TolvanePlatform/Base/Time.h"

#include <QObject>
#include <QPointer>

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>

namespace tolvane {

/// An object whose thread runs the actions posted to it, in order. A queued call hands its work over inside Qt, where
/// the thread checker cannot follow it; a courier keeps the work on its own side, under a lock that the checker sees,
/// and asks Qt only to call it.
class Courier : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    Courier(const Courier&) = delete;
    Courier& operator=(const Courier&) = delete;
    ~Courier() override;

    /// Runs `action` later on this object's thread, unless this object is gone by then. Any thread may call it
    /// while this object lives.
    void post(std::function<void()> action);

    /// Runs `action` on this object's thread and returns once it has run. Never call it from that thread.
    void run(const std::function<void()>& action);

private:
    Q_INVOKABLE void deliver();

    std::mutex m_mutex;
    std::deque<std::function<void()>> m_pending;
};

namespace detail {
void postToMainThread(std::function<void()> action);
std::stop_source startBackgroundThread(QObject* receiver, std::function<void(const std::stop_token&)> work);
} // namespace detail

/// Wraps `handler` so that any thread may call it. Each call runs later on the main thread, in order, and only
/// while `receiver` lives.
template <class Handler>
[[nodiscard]] auto onMainThread(QObject* receiver, Handler handler)
{
    return [alive = QPointer(receiver), shared = std::make_shared<Handler>(std::move(handler))](auto... arguments) {
        detail::postToMainThread([alive, shared, ... arguments = std::move(arguments)]() mutable {
            if (alive)
                (*shared)(std::move(arguments)...);
        });
    };
}

/// Runs `work(stop)` on a thread of its own, then `done(Result)` on the main thread if `receiver` still lives.
///
/// The work is asked to stop through the returned source, when the receiver is destroyed, and at exit. Nobody waits
/// for it then, so it must own what it uses: capture values and shared pointers, never `this`.
template <class Work, class Done>
std::stop_source runInBackground(QObject* receiver, Work work, Done done)
{
    using Outcome = Result<std::invoke_result_t<Work&, std::stop_token>>;
    auto deliver = onMainThread(receiver, [done = std::move(done)](const std::shared_ptr<Outcome>& outcome) mutable {
        done(std::move(*outcome));
    });
    auto shared = std::make_shared<Work>(std::move(work));
    return detail::startBackgroundThread(receiver, [shared, deliver](const std::stop_token& stop) {
        deliver(std::make_shared<Outcome>(Outcome::of([&] { return (*shared)(stop); })));
    });
}

/// Asks all background work to stop and waits up to `patience` for it. Returns whether all of it ended.
bool stopBackgroundWork(Seconds patience);

} // namespace tolvane
