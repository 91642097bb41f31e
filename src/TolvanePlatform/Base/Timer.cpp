#include "TolvanePlatform/Base/Timer.h"

namespace tolvane {

void Timer::start(Seconds delay, std::function<void()> action)
{
    m_pending = std::make_unique<QObject>();
    m_clock.callAfter(delay, m_pending.get(), [this, action = std::move(action)] {
        // The action may restart or destroy this timer, so the finished call is let go first.
        const auto finished = std::move(m_pending);
        action();
    });
}

void Timer::startRepeating(Seconds interval, std::function<void()> action)
{
    start(interval, [this, interval, action = std::move(action)] {
        startRepeating(interval, action);
        action();
    });
}

} // namespace tolvane
