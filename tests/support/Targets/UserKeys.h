#pragma once

#include <QtGlobal>

#include <initializer_list>
#include <memory>

namespace tolvane {

namespace X11 {
class Connection;
}

/// Keys by their place on the keyboard.
enum class ScanCode : quint8 {
    escape = 9,
    backspace = 22,
    tab = 23,
    t = 28,
    leftControl = 37,
    a = 38,
    leftShift = 50,
    x = 53,
    c = 54,
    period = 60,
    leftAlt = 64,
    space = 65,
    f5 = 71,
    numLock = 77,
    rightAlt = 108,
    left = 113,
    rightSuper = 134,
};

/// The user's hands on the private desktop's keyboard. Each call returns once the X server has the keys, and starts
/// no process, so that a tap stays a tap on a busy machine.
class UserKeys {
public:
    UserKeys();
    ~UserKeys();

    void down(ScanCode key) const;
    void up(ScanCode key) const;
    /// Presses the keys in order, and releases them in reverse. It is quicker than any hand: a lone Alt tapped this
    /// way opens a menu before the program can prevent it.
    void tap(std::initializer_list<ScanCode> chord) const;

private:
    void move(ScanCode key, int eventType) const;

    std::unique_ptr<X11::Connection> m_connection;
};

} // namespace tolvane
