#pragma once

#include "TolvanePlatform/Base/Time.h"

namespace tolvane {

/// Moves the edges of the sidebar's highlight in fixed steps, whatever the frame rate. The leading edge is the stiffer
/// one, so the highlight stretches on its way and gathers on arrival.
class SidebarSpring {
public:
    /// At rest.
    SidebarSpring(double top, double bottom) : m_top{top}, m_bottom{bottom} {}

    [[nodiscard]] double top() const { return m_top.position; }
    [[nodiscard]] double bottom() const { return m_bottom.position; }
    /// Never less than 18, even when the edges cross.
    [[nodiscard]] double height() const;

    /// A long `elapsed` is cut short, so that the first frame after a pause does not jump.
    void advance(double toTop, double toBottom, Seconds elapsed);

    bool operator==(const SidebarSpring&) const = default;

private:
    struct Edge {
        double position = 0;
        double speed = 0;

        void step(double target, bool leads);
        bool operator==(const Edge&) const = default;
    };

    Edge m_top;
    Edge m_bottom;
    Seconds m_owed{0};
};

} // namespace tolvane
