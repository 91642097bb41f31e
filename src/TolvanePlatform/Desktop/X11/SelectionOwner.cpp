#include "TolvanePlatform/Desktop/X11/SelectionOwner.h"

#include <algorithm>

namespace tolvane::X11 {
namespace {

/// Fits into one request on any server. What is larger goes in pieces.
constexpr qsizetype pieceSize = 200'000;

} // namespace

SelectionOwner::SelectionOwner(const QByteArray& selection) : m_selection(m_connection.atom(selection)) {}

bool SelectionOwner::offer(const PasteboardSnapshot& contents, xcb_timestamp_t now)
{
    const std::scoped_lock lock(m_mutex);
    m_forms.clear();
    for (const PasteboardSnapshot::Form& form : contents.forms)
        m_forms.emplace_back(m_connection.atom(form.name),
                             Property{m_connection.atom(form.type), form.bitsPerUnit, form.data});
    m_ownedSince = now;
    const xcb_window_t owner = m_forms.empty() ? XCB_NONE : m_window;
    xcb_set_selection_owner(m_connection.get(), owner, m_selection, now);
    return m_connection.selectionOwner(m_selection) == owner && m_connection.isOpen();
}

void SelectionOwner::handle(const xcb_generic_event_t& event)
{
    const std::scoped_lock lock(m_mutex);
    if (const auto* request = eventAs<xcb_selection_request_event_t>(event, XCB_SELECTION_REQUEST)) {
        answer(*request);
    } else if (const auto* change = eventAs<xcb_property_notify_event_t>(event, XCB_PROPERTY_NOTIFY)) {
        if (change->state == XCB_PROPERTY_DELETE)
            sendNextPiece({change->window, change->atom});
    } else if (const auto* gone = eventAs<xcb_destroy_notify_event_t>(event, XCB_DESTROY_NOTIFY)) {
        std::erase_if(m_transfers, [&](const auto& transfer) { return transfer.first.first == gone->window; });
    } else if (eventAs<xcb_selection_clear_event_t>(event, XCB_SELECTION_CLEAR)) {
        // We may have taken it back since.
        if (m_connection.selectionOwner(m_selection) != m_window)
            m_forms.clear();
    }
}

void SelectionOwner::answer(const xcb_selection_request_event_t& request)
{
    const xcb_atom_t property = request.property == XCB_NONE ? request.target : request.property;
    const auto value = valueFor(request.target);
    if (value)
        deliver({request.requestor, property}, *value);
    m_connection.send(request.requestor, XCB_EVENT_MASK_NO_EVENT,
                      xcb_selection_notify_event_t{.response_type = XCB_SELECTION_NOTIFY,
                                                   .time = request.time,
                                                   .requestor = request.requestor,
                                                   .selection = request.selection,
                                                   .target = request.target,
                                                   .property = value ? property : xcb_atom_t{XCB_NONE}});
}

std::optional<Property> SelectionOwner::valueFor(xcb_atom_t target) const
{
    const xcb_atom_t targets = m_connection.atom("TARGETS");
    const xcb_atom_t timestamp = m_connection.atom("TIMESTAMP");
    if (target == timestamp)
        return Property::ofWords(XCB_ATOM_INTEGER, {m_ownedSince});
    std::vector<quint32> names{targets, timestamp};
    for (const auto& [name, value] : m_forms) {
        if (name == target)
            return value;
        names.push_back(name);
    }
    if (target == targets)
        return Property::ofWords(XCB_ATOM_ATOM, names);
    return std::nullopt;
}

void SelectionOwner::deliver(const Destination& destination, const Property& value)
{
    const auto [window, property] = destination;
    m_transfers.erase(destination);
    if (value.data.size() <= pieceSize) {
        m_connection.setProperty(window, property, value);
        return;
    }
    m_transfers[destination] = {value};
    m_connection.listen(window, XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY);
    m_connection.setProperty(window, property,
                             Property::ofWords(m_connection.atom("INCR"), {static_cast<quint32>(value.data.size())}));
}

void SelectionOwner::sendNextPiece(const Destination& destination)
{
    const auto found = m_transfers.find(destination);
    if (found == m_transfers.end())
        return;
    auto& [value, sent] = found->second;
    const Property piece{value.type, value.bitsPerUnit, value.data.mid(sent, pieceSize)};
    sent += piece.data.size();
    m_connection.setProperty(destination.first, destination.second, piece);
    if (piece.data.isEmpty())
        m_transfers.erase(found);
}

} // namespace tolvane::X11
