/*
 * Wraps an xcb connection in calls that either send a request or wait for its reply, and
 * translates window properties to and from byte arrays. Most queries go through `ask`, which gives
 * null on failure, and each turns that into an empty value. Requests without a reply stay in xcb's
 * buffer until a flush or a later wait for a reply sends them.
 */
#include "TolvanePlatform/Desktop/X11/Connection.h"

#include "TolvanePlatform/Base/Clock.h"

#include <limits>

#include <poll.h>

namespace tolvane::X11 {

Property Property::ofWords(xcb_atom_t type, const std::vector<quint32>& words)
{
    return {type, 32, QByteArray(reinterpret_cast<const char*>(words.data()), std::ssize(words) * 4)};
}

std::vector<quint32> Property::words() const
{
    // Data in other units would be misread as words, so it yields an empty list.
    if (bitsPerUnit != 32)
        return {};
    // Rounds down, so 10 bytes give two words and the last 2 bytes are dropped. Copying by bytes
    // asks no alignment of `data`.
    std::vector<quint32> words(data.size() / 4);
    std::copy_n(data.constData(), words.size() * 4, reinterpret_cast<char*>(words.data()));
    return words;
}

// `xcb_connect` fills in `m_screen`, which must therefore be declared before `m_connection`, or
// its own initializer would overwrite the number. With no display, `m_root` stays XCB_NONE.
Connection::Connection() : m_connection(xcb_connect(nullptr, &m_screen))
{
    if (!isOpen())
        return;
    auto screens = xcb_setup_roots_iterator(xcb_get_setup(get()));
    for (int index = 0; index < m_screen; ++index)
        xcb_screen_next(&screens);
    m_root = screens.data->root;
}

const xcb_query_extension_reply_t* Connection::extension(xcb_extension_t& id) const
{
    // This data belongs to xcb's own cache and must not be freed, so it is not held in a `Reply`.
    const auto* extension = xcb_get_extension_data(get(), &id);
    return extension && extension->present ? extension : nullptr;
}

void Connection::sync() const
{
    // The server handles a connection's requests in order, so any reply proves that the earlier
    // ones are done. The focus itself is of no interest.
    ask(xcb_get_input_focus, xcb_get_input_focus_reply);
}

xcb_atom_t Connection::atom(const QByteArray& name) const
{
    // Held during the round trip too, so that threads wanting the same name ask once. A failed
    // lookup stays XCB_NONE and is asked again next time.
    const std::scoped_lock lock(m_mutex);
    xcb_atom_t& atom = m_atoms[name];
    if (atom == XCB_NONE) {
        if (const auto reply = ask(xcb_intern_atom, xcb_intern_atom_reply, false, name.size(), name.constData()))
            atom = reply->atom;
    }
    return atom;
}

QByteArray Connection::nameOf(xcb_atom_t atom) const
{
    const auto reply = ask(xcb_get_atom_name, xcb_get_atom_name_reply, atom);
    return reply ? QByteArray(xcb_get_atom_name_name(reply.get()), reply->name_len) : QByteArray();
}

Property Connection::property(xcb_window_t window, xcb_atom_t name) const
{
    // The protocol counts the length in units of 4 bytes: 536870911 of them are 2147483644 bytes,
    // which still fits an int.
    constexpr quint32 everything = std::numeric_limits<qint32>::max() / 4;
    const auto reply =
        ask(xcb_get_property, xcb_get_property_reply, false, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, everything);
    if (!reply || reply->type == XCB_NONE)
        return {};
    const auto* bytes = static_cast<const char*>(xcb_get_property_value(reply.get()));
    // The bytes are copied, because the reply is freed on return.
    return {reply->type, reply->format, QByteArray(bytes, xcb_get_property_value_length(reply.get()))};
}

void Connection::setProperty(xcb_window_t window, xcb_atom_t name, const Property& value) const
{
    // The server wants a count of units, not bytes: 8 bytes at 32 bits are 2 units. `bitsPerUnit`
    // must be 8, 16 or 32.
    xcb_change_property(get(), XCB_PROP_MODE_REPLACE, window, name, value.type, value.bitsPerUnit,
                        value.data.size() / (value.bitsPerUnit / 8), value.data.constData());
    xcb_flush(get());
}

xcb_window_t Connection::selectionOwner(xcb_atom_t selection) const
{
    const auto reply = ask(xcb_get_selection_owner, xcb_get_selection_owner_reply, selection);
    return reply ? reply->owner : XCB_NONE;
}

xcb_window_t Connection::createWindow() const
{
    const xcb_window_t window = xcb_generate_id(get());
    const quint32 events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    // Not flushed here: the window exists on the server only once a later call sends the buffer.
    xcb_create_window(get(), 0, window, m_root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT,
                      XCB_CW_EVENT_MASK, &events);
    return window;
}

void Connection::listen(xcb_window_t window, quint32 eventMask) const
{
    xcb_change_window_attributes(get(), window, XCB_CW_EVENT_MASK, &eventMask);
    xcb_flush(get());
}

Event Connection::nextEvent(Seconds end) const
{
    // An event that answers a request still in the buffer would never come.
    xcb_flush(get());
    while (isOpen()) {
        // Looked for before the time is checked, so an `end` already past still returns an event
        // that is waiting.
        if (Event event{xcb_poll_for_event(get())})
            return event;
        const Seconds left = end - Clock::system().uptime();
        if (left <= 0s)
            break;
        pollfd socket{xcb_get_file_descriptor(get()), POLLIN, 0};
        // May wake early, for a signal or for data that is no event, so the loop looks again and
        // works out the time left afresh. Another thread reading the connection could move an
        // event into xcb's queue while this one sleeps on the socket.
        poll(&socket, 1, static_cast<int>(clampedMilliseconds(left).count()));
    }
    return nullptr;
}

} // namespace tolvane::X11
