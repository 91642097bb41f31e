#pragma once

#include "TolvanePlatform/Base/Time.h"

#include <condition_variable>
#include <mutex>

namespace tolvane {

/// Holds the threads that reach it until the test opens it. A thread gives up after a limit that only a failing test
/// reaches, so that a test whose main thread ends up waiting for the gate fails instead of hanging.
class Gate {
public:
    /// Returns once the gate is open; false when it gave up waiting.
    bool pass()
    {
        constexpr Seconds limit = 10s;
        std::unique_lock lock(m_mutex);
        ++m_waiting;
        const bool opened = m_changed.wait_for(lock, limit, [&] { return m_open; });
        --m_waiting;
        return opened;
    }

    void open()
    {
        {
            const std::scoped_lock lock(m_mutex);
            m_open = true;
        }
        m_changed.notify_all();
    }

    /// How many threads it holds now.
    [[nodiscard]] int waiting() const
    {
        const std::scoped_lock lock(m_mutex);
        return m_waiting;
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_open = false;
    int m_waiting = 0;
};

} // namespace tolvane
