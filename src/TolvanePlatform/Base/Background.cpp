/*
 * Moves work between threads. Actions wait in a courier's queue until its thread's event loop
 * delivers them, and long work runs on detached threads whose stop sources stand in one shared
 * list. Such a thread runs its work, posts the removal of its link to the receiver, and takes
 * itself off the list last. Stopping asks each listed source to stop, then waits for the list to
 * become empty.
 */
#include "TolvanePlatform/Base/Background.h"

#include <QCoreApplication>
#include <QMetaMethod>

#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>
#include <utility>

namespace tolvane {
namespace {

/// The stop sources of the background threads that are running.
class RunningWork {
public:
    using Entry = std::list<std::stop_source>::iterator;

    static RunningWork& shared()
    {
        // Never destroyed: a thread that ignores its stop may outlive main().
        static auto* const work = new RunningWork;
        return *work;
    }

    Entry add(const std::stop_source& source)
    {
        const std::scoped_lock lock(m_mutex);
        // List iterators stay valid while other entries come and go, so a thread can keep its own
        // for `remove`.
        return m_sources.insert(m_sources.end(), source);
    }

    void remove(Entry entry)
    {
        const std::scoped_lock lock(m_mutex);
        m_sources.erase(entry);
        m_ended.notify_all();
    }

    bool stopAll(Seconds patience)
    {
        std::unique_lock lock(m_mutex);
        // `request_stop` runs stop callbacks on this thread, so it works on copies with the lock
        // released; a callback that reached `remove` would otherwise deadlock. A copy shares its
        // stop state with the original.
        auto sources = m_sources;
        lock.unlock();
        for (auto& source : sources)
            source.request_stop();
        lock.lock();
        return m_ended.wait_for(lock, clampedMilliseconds(patience), [this] { return m_sources.empty(); });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_ended;
    std::list<std::stop_source> m_sources;
};

/// Guards `mainThreadCourier`, which other threads may post to while the application ends.
std::mutex mainThreadLock;
Courier* mainThreadCourier = nullptr;

QMetaMethod deliverMethod()
{
    static const QMetaMethod method =
        Courier::staticMetaObject.method(Courier::staticMetaObject.indexOfMethod("deliver()"));
    return method;
}

/// Lives on the main thread as long as the application.
class MainThreadCourier final : public Courier {
public:
    explicit MainThreadCourier(QObject* application) : Courier(application)
    {
        const std::scoped_lock lock(mainThreadLock);
        mainThreadCourier = this;
    }

    MainThreadCourier(const MainThreadCourier&) = delete;
    MainThreadCourier& operator=(const MainThreadCourier&) = delete;

    ~MainThreadCourier() override
    {
        const std::scoped_lock lock(mainThreadLock);
        mainThreadCourier = nullptr;
    }
};

void startMainThreadCourier()
{
    new MainThreadCourier(QCoreApplication::instance());
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startMainThreadCourier)

Courier::~Courier()
{
    // Declared before the lock, so it is destroyed after the unlocking: what the dropped actions
    // captured is not torn down under the mutex.
    std::deque<std::function<void()>> leftover;
    const std::scoped_lock lock(m_mutex);
    leftover.swap(m_pending);
}

void Courier::post(std::function<void()> action)
{
    // Qt builds the call itself, so all that the other thread reads of ours is written under the lock.
    const std::scoped_lock lock(m_mutex);
    m_pending.push_back(std::move(action));
    // One queued call for each action, and `deliver` takes one action for each call, which keeps
    // the order.
    deliverMethod().invoke(this, Qt::QueuedConnection);
}

void Courier::run(const std::function<void()>& action)
{
    std::mutex mutex;
    std::condition_variable ran;
    bool done = false;
    // Capturing locals by reference works because `run` does not return before `done` is set.
    // Notifying under the lock keeps the waiter from leaving and destroying `ran` too early.
    post([&] {
        action();
        const std::scoped_lock lock(mutex);
        done = true;
        ran.notify_one();
    });
    std::unique_lock lock(mutex);
    ran.wait(lock, [&] { return done; });
}

void Courier::deliver()
{
    std::function<void()> action;
    {
        const std::scoped_lock lock(m_mutex);
        if (m_pending.empty())
            return;
        // Taken out under the lock but run outside it, so that the action may itself post to this
        // courier.
        action = std::move(m_pending.front());
        m_pending.pop_front();
    }
    if (action)
        action();
}

void detail::postToMainThread(std::function<void()> action)
{
    // Held during the post as well, so that the courier cannot be destroyed between the check and
    // the call.
    const std::scoped_lock lock(mainThreadLock);
    if (mainThreadCourier)
        mainThreadCourier->post(std::move(action));
}

std::stop_source detail::startBackgroundThread(QObject* receiver, std::function<void(const std::stop_token&)> work)
{
    std::stop_source source;
    const auto link = QObject::connect(receiver, &QObject::destroyed, [source]() mutable { source.request_stop(); });
    const auto entry = RunningWork::shared().add(source);
    std::thread([work = std::move(work), stop = source.get_token(), link, entry]() mutable {
        work(stop);
        // Frees what the work captured before the entry goes, so that an empty list also means the
        // captures were released.
        work = nullptr;
        postToMainThread([link] { QObject::disconnect(link); });
        RunningWork::shared().remove(entry);
    }).detach();
    return source;
}

bool stopBackgroundWork(Seconds patience)
{
    return RunningWork::shared().stopAll(patience);
}

} // namespace tolvane
