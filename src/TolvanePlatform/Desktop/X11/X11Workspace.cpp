/*
 * Finds out which application is in front, remembers the last one that was not this process,
 * raises windows and tests whether they still answer. Queries read window properties on the
 * caller's thread, while m_events passes incoming events to handle(), which updates m_lastExternal
 * and m_lastAnswer. Those two are shared under m_mutex, and m_answered wakes a caller that waits
 * in ping().
 */
#include "TolvanePlatform/Desktop/X11/X11Workspace.h"

#include "TolvanePlatform/Desktop/X11/EventThread.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>

#include <unistd.h>

namespace tolvane::X11 {
namespace {

// The longest that one ping waits before the window counts as not responding.
constexpr auto pingLimit = 1500ms;

// Format 32 means that the payload is a row of 32-bit words, so callers must fill `data32`.
xcb_client_message_event_t message(xcb_window_t window, xcb_atom_t type, const xcb_client_message_data_t& data)
{
    return {.response_type = XCB_CLIENT_MESSAGE, .format = 32, .window = window, .type = type, .data = data};
}

class X11Workspace final : public Workspace {
public:
    X11Workspace()
    {
        // Listening starts before the first reading, so a switch that happens in between still
        // arrives as an event. The other way round it could be missed.
        m_connection.listen(m_connection.root(), XCB_EVENT_MASK_PROPERTY_CHANGE);
        noteActivation();
    }

    std::optional<FrontApp> frontApp() override
    {
        const xcb_window_t window = activeWindow();
        if (window == XCB_NONE)
            return std::nullopt;
        FrontApp app = appOf(window);
        app.windowTitle = titleOf(window);
        return app;
    }

    std::optional<FrontApp> lastExternal() override
    {
        const std::scoped_lock lock(m_mutex);
        return m_lastExternal;
    }

    void activate(const FrontApp& app) override
    {
        // Window managers refuse an application that pushes itself forward, but obey a tool that acts for the user.
        constexpr quint32 onBehalfOfUser = 2;
        // The request goes to the root window with the substructure masks because that is where a
        // window manager listens for it. `app.window` only names the window to raise.
        m_connection.send(m_connection.root(),
                          XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                          message(app.window, m_activeWindow, {.data32 = {onBehalfOfUser, XCB_CURRENT_TIME}}));
    }

    bool responds(const FrontApp& app) override
    {
        // A window that does not list the ping protocol would never answer, so its silence would
        // prove nothing and it counts as responding.
        if (std::ranges::count(m_connection.property(app.window, m_protocols).words(), m_ping) == 0)
            return true;
        // The answer goes to the root window, amid news of every window that moves, so we listen only meanwhile.
        // Toolkits differ in the mask they send it with.
        constexpr quint32 answers = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        // Held until the mask is set back. Otherwise one caller could stop listening while another
        // still waits, or raise m_pings so that handle() drops the answer the other needs.
        const std::scoped_lock oneAtATime(m_pinging);
        // A new mask replaces the old one, so property changes are named in both calls to keep
        // activations coming in.
        m_connection.listen(m_connection.root(), XCB_EVENT_MASK_PROPERTY_CHANGE | answers);
        const bool didAnswer = ping(app.window);
        m_connection.listen(m_connection.root(), XCB_EVENT_MASK_PROPERTY_CHANGE);
        return didAnswer;
    }

private:
    bool ping(xcb_window_t window)
    {
        // The stamp comes back unchanged, which tells this answer from a late one.
        const quint32 stamp = ++m_pings;
        m_connection.send(window, XCB_EVENT_MASK_NO_EVENT,
                          message(window, m_protocols, {.data32 = {m_ping, stamp, window}}));
        std::unique_lock lock(m_mutex);
        // The condition is tested before the first wait, so an answer that came between sending
        // and locking is not lost. The wait releases m_mutex, which handle() needs to record the
        // answer.
        return m_answered.wait_for(lock, pingLimit, [&] { return m_lastAnswer == stamp; });
    }

    xcb_window_t activeWindow() const
    {
        const std::vector<quint32> active = m_connection.property(m_connection.root(), m_activeWindow).words();
        // Falls back only when the property is missing or empty. A property that holds 0 is
        // returned as XCB_NONE, meaning that no window is active.
        return active.empty() ? focusedTopWindow() : active.front();
    }

    /// For window managers that do not name the active window.
    xcb_window_t focusedTopWindow() const
    {
        const auto focus = m_connection.ask(xcb_get_input_focus, xcb_get_input_focus_reply);
        xcb_window_t window = focus ? focus->focus : XCB_NONE;
        // The focus is often on an inner window without a class, so this climbs from parent to
        // parent until one has WM_CLASS. The root has no parent, which ends the climb with
        // XCB_NONE.
        while (window != XCB_NONE && m_connection.property(window, XCB_ATOM_WM_CLASS).data.isEmpty()) {
            const auto tree = m_connection.ask(xcb_query_tree, xcb_query_tree_reply, window);
            window = tree ? tree->parent : XCB_NONE;
        }
        return window;
    }

    FrontApp appOf(xcb_window_t window) const
    {
        // WM_CLASS holds two strings that each end in a zero byte: "editor\0Editor\0" splits into
        // "editor", "Editor" and "", and item 1 is the class. If it is missing, `value` gives an
        // empty string.
        const QByteArrayList instanceAndClass = m_connection.property(window, XCB_ATOM_WM_CLASS).data.split('\0');
        FrontApp app = FrontApp::ofWindowClass(QString::fromUtf8(instanceAndClass.value(1)));
        const std::vector<quint32> pid = m_connection.property(window, m_connection.atom("_NET_WM_PID")).words();
        // A window that publishes no process gets 0, which never equals getpid(), so
        // noteActivation() takes it for an external one.
        app.pid = pid.empty() ? 0 : static_cast<qint32>(pid.front());
        app.window = window;
        return app;
    }

    std::optional<QString> titleOf(xcb_window_t window) const
    {
        for (const xcb_atom_t name : {m_connection.atom("_NET_WM_NAME"), xcb_atom_t{XCB_ATOM_WM_NAME}}) {
            // The EWMH name is tried first because it is UTF-8. The older WM_NAME may be of type
            // STRING, which is Latin-1.
            if (const Property title = m_connection.property(window, name); title.type != XCB_NONE)
                return title.type == XCB_ATOM_STRING ? QString::fromLatin1(title.data) : QString::fromUtf8(title.data);
        }
        return std::nullopt;
    }

    void noteActivation()
    {
        // Reading and storing share one lock, so the constructor's call and one from the event
        // thread cannot overwrite a newer window with an older one.
        const std::scoped_lock lock(m_mutex);
        const xcb_window_t window = activeWindow();
        if (window == XCB_NONE)
            return;
        // A window of this process leaves the record alone, so lastExternal() still names the
        // application the user came from.
        if (FrontApp app = appOf(window); app.pid != getpid())
            m_lastExternal = std::move(app);
    }

    void handle(const xcb_generic_event_t& event)
    {
        const auto* change = eventAs<xcb_property_notify_event_t>(event, XCB_PROPERTY_NOTIFY);
        if (change && change->atom == m_activeWindow)
            noteActivation();

        const auto* answer = eventAs<xcb_client_message_event_t>(event, XCB_CLIENT_MESSAGE);
        // Only the newest stamp counts: if ping 4 timed out and ping 5 is waiting, a late answer
        // to 4 is dropped here.
        if (answer && answer->type == m_protocols && answer->data.data32[0] == m_ping &&
            answer->data.data32[1] == m_pings) {
            const std::scoped_lock lock(m_mutex);
            m_lastAnswer = answer->data.data32[1];
            m_answered.notify_all();
        }
    }

    // Must come before the atoms, whose initializers use it.
    Connection m_connection;
    const xcb_atom_t m_activeWindow = m_connection.atom("_NET_ACTIVE_WINDOW");
    const xcb_atom_t m_protocols = m_connection.atom("WM_PROTOCOLS");
    const xcb_atom_t m_ping = m_connection.atom("_NET_WM_PING");
    std::mutex m_pinging;
    // Atomic because handle() reads it without holding m_pinging.
    std::atomic<quint32> m_pings = 0;
    std::mutex m_mutex;
    std::condition_variable m_answered;
    quint32 m_lastAnswer = 0;
    std::optional<FrontApp> m_lastExternal;
    // Declared last so that everything handle() touches exists before events arrive, and is
    // destroyed only after this member.
    EventThread m_events{m_connection, [this](const xcb_generic_event_t& event) { handle(event); }};
};

} // namespace

std::shared_ptr<Workspace> openWorkspace()
{
    return std::make_shared<X11Workspace>();
}

} // namespace tolvane::X11
