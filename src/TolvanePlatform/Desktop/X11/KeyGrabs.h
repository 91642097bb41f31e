#pragma once

#include "TolvanePlatform/Desktop/Input/Keyboard.h"
#include "TolvanePlatform/Desktop/X11/EventThread.h"

namespace tolvane::X11 {

/// Keeps key combinations from applications, by taking them and throwing them away.
/// It has a connection of its own, because the one that holds a grab gets no raw events.
class KeyGrabs {
public:
    /// Gives up the earlier ones, and returns those it got.
    std::vector<Keyboard::Combination> replace(const std::vector<Keyboard::Combination>& combinations);

private:
    [[nodiscard]] bool grab(const Keyboard::Combination& combination);

    Connection m_connection;
    EventThread m_drain{m_connection, [](const xcb_generic_event_t&) {}};
};

} // namespace tolvane::X11
