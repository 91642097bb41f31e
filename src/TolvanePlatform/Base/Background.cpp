#include "TolvanePlatform/Base/Background.h"

#include <QCoreApplication>
#include <QEvent>

#include <condition_variable>
#include <list>
#include <mutex>
#include <optional>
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

/// Guards `mainThreadCourier` and the actions on their way to a courier. Qt's event queue hands each action over, but
/// the thread checker cannot see inside Qt; taking this lock on both sides shows it that the action was complete before
/// the other thread touched it. Recursive, since Qt may delete an event that it cannot post at once.
std::recursive_mutex handOver;
Courier* mainThreadCourier = nullptr;

class PostedAction final : public QEvent {
public:
    explicit PostedAction(std::function<void()> action) : QEvent(kind()), m_action(std::move(action)) {}
    PostedAction(const PostedAction&) = delete;
    PostedAction& operator=(const PostedAction&) = delete;
    ~PostedAction() override { takeFrom(this); }

    /// The action that `event` carries, if it is one of these. Even its type is read under the lock, since the
    /// posting thread wrote it.
    static std::optional<std::function<void()>> takeFrom(QEvent* event)
    {
        const std::scoped_lock lock(handOver);
        if (event->type() != kind())
            return std::nullopt;
        return std::exchange(static_cast<PostedAction*>(event)->m_action, nullptr);
    }

private:
    static Type kind()
    {
        static const auto registered = static_cast<Type>(registerEventType());
        return registered;
    }

    std::function<void()> m_action;
};

/// Lives on the main thread as long as the application.
class MainThreadCourier final : public Courier {
public:
    explicit MainThreadCourier(QObject* application) : Courier(application)
    {
        const std::scoped_lock lock(handOver);
        mainThreadCourier = this;
    }

    MainThreadCourier(const MainThreadCourier&) = delete;
    MainThreadCourier& operator=(const MainThreadCourier&) = delete;

    ~MainThreadCourier() override
    {
        const std::scoped_lock lock(handOver);
        mainThreadCourier = nullptr;
    }
};

void startMainThreadCourier()
{
    new MainThreadCourier(QCoreApplication::instance());
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startMainThreadCourier)

void Courier::post(std::function<void()> action)
{
    const std::scoped_lock lock(handOver);
    QCoreApplication::postEvent(this, new PostedAction(std::move(action)));
}

void Courier::run(const std::function<void()>& action)
{
    std::mutex mutex;
    std::condition_variable ran;
    bool done = false;
    post([&] {
        action();
        const std::scoped_lock lock(mutex);
        done = true;
        ran.notify_one();
    });
    std::unique_lock lock(mutex);
    ran.wait(lock, [&] { return done; });
}

bool Courier::event(QEvent* event)
{
    const auto action = PostedAction::takeFrom(event);
    if (!action)
        return QObject::event(event);
    if (*action)
        (*action)();
    return true;
}

void detail::postToMainThread(std::function<void()> action)
{
    const std::scoped_lock lock(handOver);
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
