/*
 * Keeps a hand-driven uptime, from which the date is derived, with scheduled calls sorted by the
 * uptime they fall due at. One mutex guards it all, and each move of time wakes the blocked
 * threads so that they check their end again.
 */
#include "support/Base/TestClock.h"

#include "TolvanePlatform/Base/Background.h"
#include "TolvanePlatform/Base/Cancellation.h"

#include <algorithm>

namespace tolvane {

TestClock::~TestClock()
{
    // A test ends here, and work it started in the background holds this clock by reference.
    constexpr Seconds patience = 30s;
    stopBackgroundWork(patience);
}

void TestClock::advance(Seconds duration)
{
    std::unique_lock lock(m_mutex);
    const Seconds end = m_uptime + duration;
    while (!m_calls.empty() && m_calls.begin()->first <= end) {
        // The call leaves the map before the lock is released, so it runs once, and its action may
        // use this clock without a deadlock. An action that schedules another call is served in
        // the same pass: in advance(10s) from 0, a call at 3s that asks for 5s more runs again at
        // 8s.
        const auto due = m_calls.extract(m_calls.begin());
        moveTo(due.key());
        lock.unlock();
        if (due.mapped().receiver)
            due.mapped().action();
        lock.lock();
    }
    moveTo(end);
}

void TestClock::setNow(const QDateTime& date)
{
    const std::scoped_lock lock(m_mutex);
    // Shifts the start so that the present uptime lands on the date: at an uptime of 60s, 12:00
    // gives a start of 11:59.
    m_start = dateAfter(date, -m_uptime);
}

std::vector<Seconds> TestClock::sleeps() const
{
    const std::scoped_lock lock(m_mutex);
    return m_sleeps;
}

int TestClock::waiting() const
{
    const std::scoped_lock lock(m_mutex);
    return m_waiting;
}

QDateTime TestClock::now() const
{
    const std::scoped_lock lock(m_mutex);
    return dateAfter(m_start, m_uptime);
}

Seconds TestClock::uptime() const
{
    const std::scoped_lock lock(m_mutex);
    return m_uptime;
}

bool TestClock::waitUntil(Seconds end, const std::stop_token& stop)
{
    std::unique_lock lock(m_mutex);
    ++m_waiting;
    m_moved.wait(lock, stop, [&] { return m_uptime >= end; });
    --m_waiting;
    // A requested stop wins even when the end has been reached.
    return !stop.stop_requested();
}

size_t TestClock::pendingCalls() const
{
    const std::scoped_lock lock(m_mutex);
    return static_cast<size_t>(std::ranges::count_if(m_calls, [](const auto& call) { return call.second.receiver; }));
}

void TestClock::callAfter(Seconds delay, QObject* receiver, std::function<void()> action)
{
    const std::scoped_lock lock(m_mutex);
    m_calls.emplace(m_uptime + delay, Call{receiver, std::move(action)});
}

void TestClock::sleep(Seconds duration, const std::stop_token& stop)
{
    throwIfStopped(stop);
    std::unique_lock lock(m_mutex);
    m_sleeps.push_back(duration);
    const Seconds end = m_uptime + duration;
    // Moves time without making the calls that fall due; they stay pending until the next
    // advance().
    if (m_sleep == Sleep::skips)
        moveTo(end);
    // waitUntil() takes the same mutex, which is not recursive.
    lock.unlock();
    if (!waitUntil(end, stop))
        throw CancellationError();
}

void TestClock::moveTo(Seconds uptime)
{
    m_uptime = std::max(m_uptime, uptime);
    m_moved.notify_all();
}

} // namespace tolvane
