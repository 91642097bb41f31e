#pragma once

#include "TolvanePlatform/Base/Clock.h"

#include <functional>
#include <memory>

namespace tolvane {

/// One pending call on the event loop. Starting again, stopping or destroying the timer calls the earlier one off.
class Timer {
public:
    explicit Timer(Clock& clock) : m_clock(clock) {}

    void start(Seconds delay, std::function<void()> action);
    void startRepeating(Seconds interval, std::function<void()> action);
    void stop() { m_pending.reset(); }

    [[nodiscard]] bool isActive() const { return m_pending != nullptr; }

private:
    Clock& m_clock;
    std::unique_ptr<QObject> m_pending;
};

} // namespace tolvane
