#include "TolvanePlatform/Desktop/X11/KeyPoster.h"

#include <X11/keysym.h>
#include <linux/input-event-codes.h>
#include <xcb/xtest.h>

namespace tolvane::X11 {
namespace {

/// A key by its meaning, and by its usual place for a layout that lacks it.
struct NamedKey {
    xcb_keysym_t symbol;
    xcb_keycode_t usualPlace;
};

std::vector<NamedKey> keysOf(Keyboard::Chord chord)
{
    constexpr NamedKey control{XK_Control_L, KEY_LEFTCTRL + 8};
    constexpr NamedKey shift{XK_Shift_L, KEY_LEFTSHIFT + 8};
    constexpr NamedKey v{XK_v, KEY_V + 8};
    switch (chord) {
    case Keyboard::Chord::controlC: return {control, {XK_c, KEY_C + 8}};
    case Keyboard::Chord::controlV: return {control, v};
    case Keyboard::Chord::controlShiftV: return {control, shift, v};
    case Keyboard::Chord::shiftInsert: return {shift, {XK_Insert, KEY_INSERT + 8}};
    }
    return {};
}

} // namespace

KeyPoster::KeyPoster(const Connection& connection) : m_connection(connection), m_isAvailable(isAvailableOn(connection))
{}

bool KeyPoster::isAvailableOn(const Connection& connection)
{
    return connection.extension(xcb_test_id) != nullptr;
}

void KeyPoster::post(Keyboard::Chord chord, const KeyLayout& layout)
{
    releaseHeldModifiers(layout);
    std::vector<Stroke> strokes;
    for (const NamedKey& named : keysOf(chord)) {
        const xcb_keycode_t key = layout.keyFor(named.symbol).value_or(named.usualPlace);
        strokes.insert(strokes.begin() + std::ssize(strokes) / 2, {{key, true}, {key, false}});
    }
    send(std::move(strokes));
}

void KeyPoster::release(xcb_keycode_t key)
{
    send({{key, false}});
}

void KeyPoster::tapUnusedKey(const KeyLayout& layout)
{
    if (const auto key = layout.unusedKey())
        send({{*key, true}, {*key, false}});
}

bool KeyPoster::recognizes(quint32 sequence, xcb_keycode_t key, bool isDown)
{
    // An event bears the number of our last request that the server took up, and XTest makes its event during the
    // request. So a stroke with an earlier number made none, and the user's own press of the same key cannot match.
    const std::scoped_lock lock(m_mutex);
    while (!m_posted.empty() && static_cast<qint32>(m_posted.front().sequence - sequence) < 0)
        m_posted.pop_front();
    if (m_posted.empty())
        return false;
    const Stroke& next = m_posted.front();
    if (next.sequence != sequence || next.key != key || next.isDown != isDown)
        return false;
    m_posted.pop_front();
    return true;
}

void KeyPoster::releaseHeldModifiers(const KeyLayout& layout)
{
    const auto state = m_connection.ask(xcb_query_keymap, xcb_query_keymap_reply);
    if (!state)
        return;
    std::vector<Stroke> releases;
    for (const xcb_keycode_t key : layout.modifierKeys(~(XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2))) {
        if (state->keys[key / 8] & (1 << (key % 8)))
            releases.push_back({key, false});
    }
    if (releases.empty())
        return;
    tapUnusedKey(layout);
    send(std::move(releases));
}

void KeyPoster::send(std::vector<Stroke> strokes)
{
    if (!m_isAvailable)
        return;
    const std::scoped_lock lock(m_mutex);
    for (Stroke& stroke : strokes) {
        const int type = stroke.isDown ? XCB_KEY_PRESS : XCB_KEY_RELEASE;
        stroke.sequence =
            xcb_test_fake_input(m_connection.get(), type, stroke.key, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0).sequence;
        m_posted.push_back(stroke);
    }
    m_connection.sync();
}

} // namespace tolvane::X11
