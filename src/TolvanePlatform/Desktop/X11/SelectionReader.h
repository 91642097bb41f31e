#pragma once

#include "TolvanePlatform/Desktop/Input/Pasteboard.h"
#include "TolvanePlatform/Desktop/X11/Connection.h"

#include <functional>

namespace tolvane::X11 {

/// Asks whoever owns a selection for its contents, and gives up on an owner that does not answer.
/// For one thread at a time.
class SelectionReader {
public:
    explicit SelectionReader(const QByteArray& selection);

    /// How often the selection was taken or given up since we began to watch.
    [[nodiscard]] quint64 changeCount();
    [[nodiscard]] bool isOwnedByClientOf(xcb_window_t window) const;
    [[nodiscard]] xcb_timestamp_t serverTime();

    [[nodiscard]] PasteboardSnapshot read(const std::function<bool(const QByteArray& formName)>& isWanted);

private:
    [[nodiscard]] std::optional<Property> fetch(xcb_atom_t target);
    [[nodiscard]] std::optional<Property> fetchPieces();
    [[nodiscard]] Property takeProperty();
    [[nodiscard]] std::optional<xcb_timestamp_t> awaitProperty();
    /// Returns whether an event for which `isAwaited` holds came in time.
    [[nodiscard]] bool await(const std::function<bool(const xcb_generic_event_t&)>& isAwaited);
    void count(const xcb_generic_event_t& event);
    void beginExchange();

    Connection m_connection;
    const xcb_atom_t m_selection;
    const xcb_atom_t m_property = m_connection.atom("TOLVANE_SELECTION");
    xcb_window_t m_window = m_connection.createWindow();
    quint64 m_changeCount = 0;
    /// The uptime at which the current reading is given up.
    Seconds m_end = 0s;
    bool m_didGiveUp = false;
};

} // namespace tolvane::X11
