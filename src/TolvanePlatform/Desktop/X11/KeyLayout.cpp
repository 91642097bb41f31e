#include "TolvanePlatform/Desktop/X11/KeyLayout.h"

#include "TolvanePlatform/Desktop/Input/KeyEvent.h"

#include <algorithm>

namespace tolvane::X11 {
namespace {

constexpr std::pair<quint16, quint64> modifiers[]{
    {XCB_MOD_MASK_SHIFT, KeyFlags::shift},
    {XCB_MOD_MASK_CONTROL, KeyFlags::control},
    {XCB_MOD_MASK_1, KeyFlags::option},
    {XCB_MOD_MASK_4, KeyFlags::command},
};

} // namespace

KeyLayout::KeyLayout(const Connection& connection, int group) : m_group(group)
{
    const auto held = connection.ask(xcb_get_modifier_mapping, xcb_get_modifier_mapping_reply);
    if (!held)
        return;
    const xcb_keycode_t* keys = xcb_get_modifier_mapping_keycodes(held.get());
    for (int index = 0; index < xcb_get_modifier_mapping_keycodes_length(held.get()); ++index) {
        if (keys[index] != 0)
            m_modifierKeys.emplace(1 << (index / held->keycodes_per_modifier), keys[index]);
    }

    const xcb_setup_t* setup = xcb_get_setup(connection.get());
    m_firstKey = setup->min_keycode;
    const int count = setup->max_keycode - m_firstKey + 1;
    if (const auto typed =
            connection.ask(xcb_get_keyboard_mapping, xcb_get_keyboard_mapping_reply, m_firstKey, count)) {
        const xcb_keysym_t* row = xcb_get_keyboard_mapping_keysyms(typed.get());
        for (int key = 0; key < count; ++key, row += typed->keysyms_per_keycode)
            m_symbols.emplace_back(row, row + typed->keysyms_per_keycode);
    }
}

std::optional<xcb_keycode_t> KeyLayout::keyFor(xcb_keysym_t symbol) const
{
    // The first two layouts have two columns each. Under one without Latin letters, applications look in the other.
    const int inUse = m_group == 1 ? 2 : 0;
    const auto key = findInColumn(inUse, symbol);
    return key ? key : findInColumn(2 - inUse, symbol);
}

std::optional<xcb_keycode_t> KeyLayout::unusedKey() const
{
    // From the top, since programs that type borrow the lowest.
    for (auto index = std::ssize(m_symbols) - 1; index >= 0; --index) {
        if (std::ranges::all_of(m_symbols[index], [](xcb_keysym_t symbol) { return symbol == XCB_NO_SYMBOL; }))
            return m_firstKey + index;
    }
    return std::nullopt;
}

std::vector<xcb_keycode_t> KeyLayout::modifierKeys(quint16 mask) const
{
    std::vector<xcb_keycode_t> keys;
    for (const auto& [modifier, key] : m_modifierKeys) {
        if (modifier & mask)
            keys.push_back(key);
    }
    return keys;
}

std::optional<xcb_keycode_t> KeyLayout::findInColumn(int column, xcb_keysym_t symbol) const
{
    const auto row = std::ranges::find_if(
        m_symbols, [&](const auto& symbols) { return column < std::ssize(symbols) && symbols[column] == symbol; });
    if (row == m_symbols.end())
        return std::nullopt;
    return m_firstKey + (row - m_symbols.begin());
}

quint64 flagsOf(quint16 mask)
{
    quint64 flags = 0;
    for (const auto& [bit, flag] : modifiers)
        flags |= mask & bit ? flag : 0;
    return flags;
}

quint16 maskOf(quint64 flags)
{
    quint16 mask = 0;
    for (const auto& [bit, flag] : modifiers)
        mask |= flags & flag ? bit : 0;
    return mask;
}

} // namespace tolvane::X11
