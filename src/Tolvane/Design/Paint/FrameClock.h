#pragma once

#include "TolvanePlatform/Base/Timer.h"

#include <QWidget>

#include <functional>

namespace tolvane {

/// Calls `onFrame` sixty times a second, but only while it is running and its widget is on screen.
class FrameClock : private QObject {
public:
    FrameClock(QWidget* widget, std::function<void()> onFrame, Clock& clock = Clock::system());

    void setRunning(bool running);
    [[nodiscard]] bool isRunning() const { return m_running; }

    /// What a phase is computed from.
    [[nodiscard]] Seconds now() const { return m_clock.uptime(); }
    /// How far `now()` is into a cycle of `period`, in 0..<1.
    [[nodiscard]] double phase(Seconds period) const;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void startOrStop();

    Clock& m_clock;
    Timer m_timer;
    std::function<void()> m_onFrame;
    bool m_running = false;
    bool m_shown;
};

} // namespace tolvane
