#include "TolvanePlatform/Base/Clock.h"

#include "TolvanePlatform/Base/Cancellation.h"

#include <QTimer>

#include <condition_variable>
#include <mutex>

namespace tolvane {
namespace {

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTimeUtc(); }

    Seconds uptime() const override { return std::chrono::steady_clock::now().time_since_epoch(); }

    bool waitUntil(Seconds end, const std::stop_token& stop) override
    {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        std::condition_variable_any stopped;
        while (!stop.stop_requested() && uptime() < end)
            stopped.wait_for(lock, stop, clampedMilliseconds(end - uptime()), [] { return false; });
        return !stop.stop_requested();
    }

    void callAfter(Seconds delay, QObject* receiver, std::function<void()> action) override
    {
        // Owned by the receiver, so that a call that was called off does not even wake the process.
        auto* timer = new QTimer(receiver);
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer, &QTimer::timeout, receiver, [timer, action = std::move(action)] {
            timer->deleteLater();
            action();
        });
        timer->start(clampedMilliseconds(delay));
    }
};

} // namespace

Clock& Clock::system()
{
    // Never destroyed: background work may still be using it while the process exits.
    static auto* const clock = new SystemClock;
    return *clock;
}

void Clock::sleep(Seconds duration, const std::stop_token& stop)
{
    if (!waitUntil(uptime() + duration, stop))
        throw CancellationError();
}

} // namespace tolvane
