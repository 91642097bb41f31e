#include "TolvanePlatform/Base/Background.h"

#include <QCoreApplication>

#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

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

} // namespace

void detail::postToMainThread(std::function<void()> action)
{
    if (auto* application = QCoreApplication::instance())
        QMetaObject::invokeMethod(application, std::move(action), Qt::QueuedConnection);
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
