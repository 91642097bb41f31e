#pragma once

#include "TolvanePlatform/Desktop/Input/Keyboard.h"
#include "TolvanePlatform/Desktop/X11/KeyLayout.h"

#include <deque>

namespace tolvane::X11 {

/// Presses keys through XTest, and knows them again when they come back as events. For any thread.
class KeyPoster {
public:
    explicit KeyPoster(const Connection& connection);

    [[nodiscard]] static bool isAvailableOn(const Connection& connection);

    void post(Keyboard::Chord chord, const KeyLayout& layout);
    /// Makes applications see `key` as released. Its real release is still observed.
    void release(xcb_keycode_t key);
    /// Presses a key that means nothing, so that a modifier which is held does not count as pressed alone.
    void tapUnusedKey(const KeyLayout& layout);

    /// Whether a key event on our connection is one that we posted. Ask once for each, in order.
    [[nodiscard]] bool recognizes(quint32 sequence, xcb_keycode_t key, bool isDown);

private:
    struct Stroke {
        xcb_keycode_t key = 0;
        bool isDown = false;
        quint32 sequence = 0;
    };

    void releaseHeldModifiers(const KeyLayout& layout);
    void send(std::vector<Stroke> strokes);

    const Connection& m_connection;
    const bool m_isAvailable;
    std::mutex m_mutex;
    std::deque<Stroke> m_posted;
};

} // namespace tolvane::X11
