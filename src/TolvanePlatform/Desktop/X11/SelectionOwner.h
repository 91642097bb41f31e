#pragma once

#include "TolvanePlatform/Desktop/Input/Pasteboard.h"
#include "TolvanePlatform/Desktop/X11/EventThread.h"

namespace tolvane::X11 {

/// Holds the contents of a selection. X11 stores none: each application that pastes asks the owner, and we answer
/// from a thread of our own, so that a busy main thread delays nobody.
class SelectionOwner {
public:
    explicit SelectionOwner(const QByteArray& selection);

    /// Serves `contents` until somebody else takes the selection. Empty contents leave it without an owner.
    [[nodiscard]] bool offer(const PasteboardSnapshot& contents, xcb_timestamp_t now);

private:
    /// A requestor's window, and the property it wants the data in.
    using Destination = std::pair<xcb_window_t, xcb_atom_t>;

    struct Transfer {
        Property value;
        qsizetype sent = 0;
    };

    void handle(const xcb_generic_event_t& event);
    void answer(const xcb_selection_request_event_t& request);
    [[nodiscard]] std::optional<Property> valueFor(xcb_atom_t target) const;
    void deliver(const Destination& destination, const Property& value);
    void sendNextPiece(const Destination& destination);

    Connection m_connection;
    const xcb_atom_t m_selection;
    const xcb_window_t m_window = m_connection.createWindow();
    std::mutex m_mutex;
    std::vector<std::pair<xcb_atom_t, Property>> m_forms;
    xcb_timestamp_t m_ownedSince = 0;
    std::map<Destination, Transfer> m_transfers;
    EventThread m_events{m_connection, [this](const xcb_generic_event_t& event) { handle(event); }};
};

} // namespace tolvane::X11
