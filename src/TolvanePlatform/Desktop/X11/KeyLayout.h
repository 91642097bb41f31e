#pragma once

#include "TolvanePlatform/Desktop/X11/Connection.h"

namespace tolvane::X11 {

/// What the keys mean at this moment. Users switch layouts and move modifiers about, so it is never kept.
class KeyLayout {
public:
    /// `group` is the one in use among the user's layouts.
    KeyLayout(const Connection& connection, int group);

    [[nodiscard]] std::optional<xcb_keycode_t> keyFor(xcb_keysym_t symbol) const;
    /// A key that means nothing to any application.
    [[nodiscard]] std::optional<xcb_keycode_t> unusedKey() const;
    /// The keys that switch on a modifier in `mask`.
    [[nodiscard]] std::vector<xcb_keycode_t> modifierKeys(quint16 mask) const;

private:
    [[nodiscard]] std::optional<xcb_keycode_t> findInColumn(int column, xcb_keysym_t symbol) const;

    int m_group;
    int m_firstKey = 0;
    std::vector<std::vector<xcb_keysym_t>> m_symbols;
    std::multimap<quint16, xcb_keycode_t> m_modifierKeys;
};

/// Between X's modifier masks and `KeyFlags`. Lock keys and AltGr have no flag.
[[nodiscard]] quint64 flagsOf(quint16 mask);
[[nodiscard]] quint16 maskOf(quint64 flags);

} // namespace tolvane::X11
