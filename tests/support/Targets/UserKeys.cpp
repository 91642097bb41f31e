/*
 * Sends key events through the XTEST extension on a connection of its own.
 */
#include "support/Targets/UserKeys.h"

#include "TolvanePlatform/Desktop/X11/Connection.h"

#include <algorithm>

#include <xcb/xtest.h>

namespace tolvane {

UserKeys::UserKeys() : m_connection(std::make_unique<X11::Connection>()) {}

// Defined here because the header only declares `X11::Connection`, and the pointer needs the whole
// type to delete it.
UserKeys::~UserKeys() = default;

void UserKeys::down(ScanCode key) const
{
    move(key, XCB_KEY_PRESS);
}

void UserKeys::up(ScanCode key) const
{
    move(key, XCB_KEY_RELEASE);
}

void UserKeys::tap(std::initializer_list<ScanCode> chord) const
{
    std::ranges::for_each(chord, [this](ScanCode key) { down(key); });
    // For Ctrl+A the codes go 37 down, 38 down, 38 up, 37 up.
    std::for_each(std::rbegin(chord), std::rend(chord), [this](ScanCode key) { up(key); });
}

void UserKeys::move(ScanCode key, int eventType) const
{
    xcb_test_fake_input(m_connection->get(), eventType, static_cast<quint8>(key), XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    m_connection->sync();
}

} // namespace tolvane
