#include "TolvanePlatform/Desktop/X11/KeyGrabs.h"

#include "TolvanePlatform/Desktop/Input/KeyCodes.h"
#include "TolvanePlatform/Desktop/X11/KeyLayout.h"

namespace tolvane::X11 {
namespace {

/// A grab matches one exact state, so it takes one for each state of the modifiers that shortcuts ignore.
std::vector<quint16> withEveryLockState(quint16 mask)
{
    constexpr quint16 ignored = XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2 | XCB_MOD_MASK_3 | XCB_MOD_MASK_5;
    std::vector<quint16> states;
    for (quint16 locks = 0; locks <= ignored; ++locks) {
        if ((locks & ~ignored) == 0)
            states.push_back(mask | locks);
    }
    return states;
}

} // namespace

std::vector<Keyboard::Combination> KeyGrabs::replace(const std::vector<Keyboard::Combination>& combinations)
{
    xcb_ungrab_key(m_connection.get(), XCB_GRAB_ANY, m_connection.root(), XCB_MOD_MASK_ANY);
    std::vector<Keyboard::Combination> held;
    for (const Keyboard::Combination& combination : combinations) {
        if (grab(combination))
            held.push_back(combination);
    }
    m_connection.sync();
    return held;
}

bool KeyGrabs::grab(const Keyboard::Combination& combination)
{
    const auto key = KeyCodes::scanCode(combination.keyCode);
    if (!key || !m_connection.isOpen())
        return false;

    const std::vector<quint16> states = withEveryLockState(maskOf(combination.modifiers));
    std::vector<xcb_void_cookie_t> requests;
    requests.reserve(states.size());
    for (const quint16 state : states) {
        requests.push_back(xcb_grab_key_checked(m_connection.get(), false, m_connection.root(), state, *key,
                                                XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    }
    bool isRefused = false;
    for (const xcb_void_cookie_t request : requests)
        isRefused |= Reply<xcb_generic_error_t>(xcb_request_check(m_connection.get(), request)) != nullptr;
    if (isRefused) {
        for (const quint16 state : states)
            xcb_ungrab_key(m_connection.get(), *key, m_connection.root(), state);
    }
    return !isRefused;
}

} // namespace tolvane::X11
