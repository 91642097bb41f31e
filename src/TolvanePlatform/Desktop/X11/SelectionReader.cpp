#include "TolvanePlatform/Desktop/X11/SelectionReader.h"

#include "TolvanePlatform/Base/Clock.h"

#include <xcb/xfixes.h>

namespace tolvane::X11 {
namespace {

/// An owner encodes a picture anew for each form, and the user is waiting for their text meanwhile.
constexpr Seconds readingLimit = 2s;

/// Some targets are about the selection, or commands to its owner, rather than forms of its contents.
bool isContents(const QByteArray& target)
{
    static const QByteArrayList others{"TARGETS", "MULTIPLE",         "TIMESTAMP",      "SAVE_TARGETS",
                                       "DELETE",  "INSERT_SELECTION", "INSERT_PROPERTY"};
    return !target.isEmpty() && !others.contains(target);
}

} // namespace

SelectionReader::SelectionReader(const QByteArray& selection) : m_selection(m_connection.atom(selection))
{
    if (!m_connection.extension(xcb_xfixes_id))
        return;
    m_connection.ask(xcb_xfixes_query_version, xcb_xfixes_query_version_reply, 1, 0);
    xcb_xfixes_select_selection_input(m_connection.get(), m_connection.createWindow(), m_selection,
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER);
    m_connection.sync();
}

quint64 SelectionReader::changeCount()
{
    m_connection.sync();
    while (const Event event = m_connection.nextEvent(0s))
        count(*event);
    return m_changeCount;
}

bool SelectionReader::isOwnedByClientOf(xcb_window_t window) const
{
    // The server gives each client one range of identifiers.
    const xcb_window_t owner = m_connection.selectionOwner(m_selection);
    return owner != XCB_NONE && ((owner ^ window) & ~xcb_get_setup(m_connection.get())->resource_id_mask) == 0;
}

xcb_timestamp_t SelectionReader::serverTime()
{
    // X tells the time only in events.
    beginExchange();
    m_connection.setProperty(m_window, m_property, {.type = XCB_ATOM_STRING});
    return awaitProperty().value_or(XCB_CURRENT_TIME);
}

PasteboardSnapshot SelectionReader::read(const std::function<bool(const QByteArray&)>& isWanted)
{
    beginExchange();
    const std::vector<quint32> targets = fetch(m_connection.atom("TARGETS")).value_or(Property{}).words();
    PasteboardSnapshot contents;
    for (const xcb_atom_t target : targets) {
        const QByteArray name = m_connection.nameOf(target);
        if (!isContents(name) || !isWanted(name))
            continue;
        if (const auto value = fetch(target))
            contents.forms.push_back({name, m_connection.nameOf(value->type), value->bitsPerUnit, value->data});
    }
    return contents;
}

std::optional<Property> SelectionReader::fetch(xcb_atom_t target)
{
    if (Clock::system().uptime() >= m_end)
        return std::nullopt;
    xcb_convert_selection(m_connection.get(), m_window, m_selection, target, m_property, XCB_CURRENT_TIME);
    bool isDelivered = false;
    const bool didAnswer = await([&](const xcb_generic_event_t& event) {
        const auto* answer = eventAs<xcb_selection_notify_event_t>(event, XCB_SELECTION_NOTIFY);
        isDelivered = answer && answer->property != XCB_NONE;
        return answer && answer->requestor == m_window;
    });
    if (!didAnswer || !isDelivered)
        return std::nullopt;
    const Property value = takeProperty();
    if (value.type == m_connection.atom("INCR"))
        return fetchPieces();
    return value.type == XCB_NONE ? std::nullopt : std::optional(value);
}

std::optional<Property> SelectionReader::fetchPieces()
{
    QByteArray whole;
    while (awaitProperty()) {
        const Property piece = takeProperty();
        if (piece.type == XCB_NONE)
            continue;
        if (piece.data.isEmpty())
            return Property{piece.type, piece.bitsPerUnit, whole};
        whole += piece.data;
    }
    return std::nullopt;
}

Property SelectionReader::takeProperty()
{
    Property value = m_connection.property(m_window, m_property);
    if (value.type != XCB_NONE)
        xcb_delete_property(m_connection.get(), m_window, m_property);
    return value;
}

std::optional<xcb_timestamp_t> SelectionReader::awaitProperty()
{
    xcb_timestamp_t time = 0;
    const bool didCome = await([&](const xcb_generic_event_t& event) {
        const auto* change = eventAs<xcb_property_notify_event_t>(event, XCB_PROPERTY_NOTIFY);
        time = change ? change->time : 0;
        return change && change->window == m_window && change->state == XCB_PROPERTY_NEW_VALUE;
    });
    return didCome ? std::optional(time) : std::nullopt;
}

bool SelectionReader::await(const std::function<bool(const xcb_generic_event_t&)>& isAwaited)
{
    while (Clock::system().uptime() < m_end) {
        const Event event = m_connection.nextEvent(m_end);
        if (!event)
            break;
        count(*event);
        if (isAwaited(*event))
            return true;
    }
    m_didGiveUp = true;
    return false;
}

void SelectionReader::count(const xcb_generic_event_t& event)
{
    const auto* fixes = m_connection.extension(xcb_xfixes_id);
    if (fixes && event.response_type == fixes->first_event + XCB_XFIXES_SELECTION_NOTIFY)
        ++m_changeCount;
}

void SelectionReader::beginExchange()
{
    // An owner that we gave up on may still answer, and must not be taken for the next one. Its window stays,
    // because some programs die of writing to one that is gone.
    if (std::exchange(m_didGiveUp, false))
        m_window = m_connection.createWindow();
    m_end = Clock::system().uptime() + readingLimit;
}

} // namespace tolvane::X11
