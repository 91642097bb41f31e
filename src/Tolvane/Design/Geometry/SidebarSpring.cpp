/*
 * Runs a damped spring for each edge of the highlight in steps of 1/120 second. Time short of a
 * whole step waits in `m_owed` for the next call.
 */
#include "Tolvane/Design/Geometry/SidebarSpring.h"

#include <algorithm>

namespace tolvane {

double SidebarSpring::height() const
{
    constexpr double leastHeight = 18;
    return std::max(bottom() - top(), leastHeight);
}

void SidebarSpring::advance(double toTop, double toBottom, Seconds elapsed)
{
    constexpr Seconds step{1.0 / 120};
    constexpr Seconds longestFrame{0.064};
    if (elapsed.count() >= 0)
        m_owed += std::min(elapsed, longestFrame);
    for (; m_owed >= step; m_owed -= step) {
        // Compares the doubled middles, and does so anew for each step, since an overshoot can
        // change which edge leads.
        const bool movesDown = top() + bottom() < toTop + toBottom;
        m_top.step(toTop, !movesDown);
        m_bottom.step(toBottom, movesDown);
    }
}

void SidebarSpring::Edge::step(double target, bool leads)
{
    const double stiffness = leads ? 0.034 : 0.015;
    const double damping = leads ? 0.8 : 0.85;
    speed = (speed + (target - position) * stiffness) * damping;
    position += speed;
}

} // namespace tolvane
