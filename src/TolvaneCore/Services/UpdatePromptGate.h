#pragma once

#include <cstdint>

namespace tolvane {

/// Decides when a scheduled update may be shown: never while the program is busy. One found then is held until the
/// program has become idle and stayed so for a moment. Each operation returns whether the caller should act now.
class UpdatePromptGate {
public:
    enum class Phase : std::uint8_t {
        none,
        /// Found while busy, and not shown yet.
        held,
        /// Idle again while one was held; the check that brings it up is pending.
        settling,
    };

    [[nodiscard]] Phase phase() const { return m_phase; }
    [[nodiscard]] bool isPending() const { return m_phase != Phase::none; }

    bool scheduledUpdateFound(bool busy)
    {
        m_phase = busy ? Phase::held : Phase::none;
        return !busy;
    }

    bool becameIdle()
    {
        if (m_phase != Phase::held)
            return false;
        m_phase = Phase::settling;
        return true;
    }

    bool settled(bool busy)
    {
        if (m_phase != Phase::settling)
            return false;
        return scheduledUpdateFound(busy);
    }

private:
    Phase m_phase = Phase::none;
};

} // namespace tolvane
