#pragma once

#include "TolvanePlatform/Base/Owned.h"
#include "TolvanePlatform/Base/Time.h"

#include <QByteArray>

#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include <xcb/xcb.h>

namespace tolvane::X11 {

template <class T>
using Reply = Owned<T, std::free>;
using Event = Reply<xcb_generic_event_t>;

/// `event` as a `T` if it is of `type`, whether the server or another client sent it.
template <class T>
[[nodiscard]] const T* eventAs(const xcb_generic_event_t& event, int type)
{
    constexpr int sentByClient = 0x80;
    return (event.response_type & ~sentByClient) == type ? reinterpret_cast<const T*>(&event) : nullptr;
}

struct Property {
    xcb_atom_t type = XCB_NONE;
    quint8 bitsPerUnit = 8;
    QByteArray data;

    [[nodiscard]] static Property ofWords(xcb_atom_t type, const std::vector<quint32>& words);
    /// The contents of a list of windows, atoms or numbers.
    [[nodiscard]] std::vector<quint32> words() const;
};

/// A connection to the display, for any thread. Where there is no display, requests do nothing and have no reply.
class Connection {
public:
    Connection();

    [[nodiscard]] xcb_connection_t* get() const { return m_connection.get(); }
    [[nodiscard]] bool isOpen() const { return xcb_connection_has_error(get()) == 0; }
    [[nodiscard]] int screen() const { return m_screen; }
    [[nodiscard]] xcb_window_t root() const { return m_root; }

    /// Null when the server lacks it. A request to a missing extension would close the connection.
    [[nodiscard]] const xcb_query_extension_reply_t* extension(xcb_extension_t& id) const;

    /// Sends a request and waits for its reply, which is null when the request failed.
    template <class R, class Cookie, class Request, class... Arguments>
    Reply<R> ask(Request request, R* (*reply)(xcb_connection_t*, Cookie, xcb_generic_error_t**),
                 Arguments... arguments) const
    {
        return Reply<R>(reply(get(), request(get(), arguments...), nullptr));
    }

    /// Returns once the server has carried out every request so far.
    void sync() const;

    [[nodiscard]] xcb_atom_t atom(const QByteArray& name) const;
    [[nodiscard]] QByteArray nameOf(xcb_atom_t atom) const;

    /// Empty and without a type when the window or the property is missing.
    [[nodiscard]] Property property(xcb_window_t window, xcb_atom_t name) const;
    void setProperty(xcb_window_t window, xcb_atom_t name, const Property& value) const;

    [[nodiscard]] xcb_window_t selectionOwner(xcb_atom_t selection) const;

    /// An invisible window that tells of changes to its properties.
    [[nodiscard]] xcb_window_t createWindow() const;
    /// Replaces the kinds of event that this connection gets from `window`.
    void listen(xcb_window_t window, quint32 eventMask) const;

    template <class T>
    void send(xcb_window_t window, quint32 eventMask, const T& event) const
    {
        char bytes[32] = {};
        static_assert(sizeof event <= sizeof bytes);
        std::memcpy(bytes, &event, sizeof event);
        xcb_send_event(get(), false, window, eventMask, bytes);
        xcb_flush(get());
    }

    /// Null when none has come by the uptime `end`. For a connection that one thread at a time uses.
    [[nodiscard]] Event nextEvent(Seconds end) const;

private:
    int m_screen = 0;
    Owned<xcb_connection_t, xcb_disconnect> m_connection;
    xcb_window_t m_root = XCB_NONE;
    mutable std::mutex m_mutex;
    mutable std::map<QByteArray, xcb_atom_t> m_atoms;
};

} // namespace tolvane::X11
