#pragma once

#include "TolvanePlatform/Base/Clock.h"

#include <QPointer>

#include <condition_variable>
#include <map>
#include <mutex>
#include <vector>

namespace tolvane {

/// Time that moves only when a test moves it.
class TestClock final : public Clock {
public:
    enum class Sleep {
        skips,  ///< `sleep` moves the clock on and returns at once.
        blocks, ///< `sleep` waits for `advance`, as `waitUntil` always does.
    };

    explicit TestClock(Sleep sleep = Sleep::skips) : m_sleep(sleep) {}
    /// Waits for the background work that may still be reading the time, which nobody else waits for.
    ~TestClock() override;

    /// Moves time on, and makes the calls that fall due, in order, on this thread.
    void advance(Seconds duration);
    /// Moves the calendar alone, as a suspend does.
    void setNow(const QDateTime& date);

    /// Every duration that `sleep` was asked for.
    [[nodiscard]] std::vector<Seconds> sleeps() const;
    /// How many threads are blocked on this clock.
    [[nodiscard]] int waiting() const;
    /// How many calls wait to fall due, not counting those whose receiver is gone.
    [[nodiscard]] size_t pendingCalls() const;

    [[nodiscard]] QDateTime now() const override;
    [[nodiscard]] Seconds uptime() const override;
    [[nodiscard]] bool waitUntil(Seconds end, const std::stop_token& stop) override;
    void callAfter(Seconds delay, QObject* receiver, std::function<void()> action) override;
    void sleep(Seconds duration, const std::stop_token& stop) override;

private:
    struct Call {
        QPointer<QObject> receiver;
        std::function<void()> action;
    };

    void moveTo(Seconds uptime);

    const Sleep m_sleep;
    mutable std::mutex m_mutex;
    std::condition_variable_any m_moved;
    QDateTime m_start = QDateTime(QDate(2026, 3, 10), QTime(9, 30), Qt::UTC);
    Seconds m_uptime = 0s;
    std::multimap<Seconds, Call> m_calls;
    std::vector<Seconds> m_sleeps;
    int m_waiting = 0;
};

} // namespace tolvane
