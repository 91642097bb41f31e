/*
 * Keeps a 16 ms timer going only while its running flag is set and its widget is shown; setRunning
 * and the widget's events each change one condition and leave the decision to startOrStop.
 */
#include "Tolvane/Design/Paint/FrameClock.h"

#include <QEvent>

#include <cmath>

namespace tolvane {

FrameClock::FrameClock(QWidget* widget, std::function<void()> onFrame, Clock& clock)
    : m_clock(clock), m_timer(clock), m_onFrame(std::move(onFrame)), m_shown(widget->isVisible())
{
    widget->installEventFilter(this);
}

void FrameClock::setRunning(bool running)
{
    m_running = running;
    startOrStop();
}

double FrameClock::phase(Seconds period) const
{
    // With a period of 2 s, an uptime of 5 s gives 2.5 cycles, so 0.5.
    return std::fmod(now() / period, 1.0);
}

bool FrameClock::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
        m_shown = event->type() == QEvent::Show;
        startOrStop();
    }
    return false;
}

void FrameClock::startOrStop()
{
    constexpr Seconds frame{0.016};
    if (!m_running || !m_shown)
        m_timer.stop();
    else if (!m_timer.isActive())
        m_timer.startRepeating(frame, m_onFrame);
}

} // namespace tolvane
