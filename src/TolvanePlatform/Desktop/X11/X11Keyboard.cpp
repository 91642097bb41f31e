#include "TolvanePlatform/Desktop/X11/X11Keyboard.h"

#include "TolvanePlatform/Desktop/Input/KeyCodes.h"
#include "TolvanePlatform/Desktop/X11/KeyGrabs.h"
#include "TolvanePlatform/Desktop/X11/KeyPoster.h"

#include <algorithm>
#include <atomic>

#include <xcb/xinput.h>
// This C header names a field `explicit`.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

namespace tolvane::X11 {
namespace {

bool enableObservingOn(const Connection& connection)
{
    if (!connection.extension(xcb_input_id) || !connection.extension(xcb_xkb_id))
        return false;
    // Earlier versions fall silent while any program has grabbed the keyboard.
    const auto input = connection.ask(xcb_input_xi_query_version, xcb_input_xi_query_version_reply, 2, 2);
    const auto xkb = connection.ask(xcb_xkb_use_extension, xcb_xkb_use_extension_reply, 1, 0);
    return input && std::pair<int, int>(input->major_version, input->minor_version) >= std::pair(2, 1) && xkb &&
           xkb->supported;
}

template <class T>
bool contains(const std::vector<T>& values, const std::type_identity_t<T>& value)
{
    return std::ranges::find(values, value) != values.end();
}

class X11Keyboard final : public Keyboard {
public:
    explicit X11Keyboard(Clock& clock) : m_clock(clock) {}

    bool canObserve() const override { return m_canObserve && m_connection.isOpen(); }
    bool canPost() const override { return KeyPoster::isAvailableOn(m_connection); }

    bool startObserving(Observer observer) override
    {
        if (!canObserve())
            return false;
        setObserver(std::move(observer));
        selectEvents(true);
        const auto state = currentState();
        m_modifiers = state ? state->mods : 0;
        return state != nullptr;
    }

    void stopObserving() override
    {
        if (canObserve())
            selectEvents(false);
        setObserver(nullptr);
    }

    bool claim(const Claim& claim) override
    {
        const std::scoped_lock lock(m_mutex);
        m_claim = {m_grabs.replace(claim.combinations), claim.loneModifiers};
        return m_claim == claim;
    }

    void post(Chord chord) override { m_poster.post(chord, currentLayout()); }

private:
    void setObserver(Observer observer)
    {
        const std::scoped_lock lock(m_mutex);
        m_observer = std::move(observer);
    }

    void selectEvents(bool isWanted)
    {
        constexpr quint32 rawKeys = XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_KEY_RELEASE;
        const struct {
            xcb_input_event_mask_t header;
            quint32 events;
        } selection{{XCB_INPUT_DEVICE_ALL_MASTER, 1}, isWanted ? rawKeys : 0};
        xcb_input_xi_select_events(m_connection.get(), m_connection.root(), 1, &selection.header);

        // Raw events say nothing of modifiers. These do, and they come in order with them.
        constexpr quint16 state = XCB_XKB_EVENT_TYPE_STATE_NOTIFY;
        xcb_xkb_select_events(m_connection.get(), XCB_XKB_ID_USE_CORE_KBD, state, isWanted ? 0 : state,
                              isWanted ? state : 0, 0, 0, nullptr);
        xcb_flush(m_connection.get());
    }

    Reply<xcb_xkb_get_state_reply_t> currentState() const
    {
        return m_canObserve ? m_connection.ask(xcb_xkb_get_state, xcb_xkb_get_state_reply, XCB_XKB_ID_USE_CORE_KBD)
                            : nullptr;
    }

    KeyLayout currentLayout() const
    {
        const auto state = currentState();
        return {m_connection, state ? state->group : 0};
    }

    void handle(const xcb_generic_event_t& event)
    {
        const auto* input = m_connection.extension(xcb_input_id);
        const auto* xkb = m_connection.extension(xcb_xkb_id);
        if (!input || !xkb)
            return;
        const auto* state = eventAs<xcb_xkb_state_notify_event_t>(event, xkb->first_event);
        if (state && state->xkbType == XCB_XKB_STATE_NOTIFY)
            m_modifiers = state->mods;
        const auto* raw = eventAs<xcb_input_raw_key_press_event_t>(event, XCB_GE_GENERIC);
        if (raw && raw->extension == input->major_opcode)
            handleKey(raw->detail, raw->event_type == XCB_INPUT_RAW_KEY_PRESS, raw->full_sequence);
    }

    void handleKey(xcb_keycode_t key, bool isDown, quint32 sequence)
    {
        const KeyEvent event = KeyCodes::event(key, isDown, flagsOf(m_modifiers), m_clock.uptime());
        if (m_poster.recognizes(sequence, key, isDown))
            return;
        const std::scoped_lock lock(m_mutex);
        if (isDown)
            shieldApplication(key, event);
        if (m_observer)
            m_observer(event);
    }

    void shieldApplication(xcb_keycode_t key, const KeyEvent& event)
    {
        // A grab holds the whole keyboard until its key is up. Ending it now gives the application its focus back,
        // along with whatever is typed or posted during the hold, and stops the key from repeating.
        if (contains(m_claim.combinations, {event.keyCode, event.flags})) {
            m_poster.release(key);
            // The application never sees the key, so to it Alt or Super was pressed alone.
            if ((event.flags & (KeyFlags::option | KeyFlags::command)) != 0)
                m_poster.tapUnusedKey(currentLayout());
        }

        if (contains(m_claim.loneModifiers, event.keyCode)) {
            const KeyLayout layout = currentLayout();
            if (contains(layout.modifierKeys(maskOf(KeyFlags::option | KeyFlags::command)), key))
                m_poster.tapUnusedKey(layout);
        }
    }

    Clock& m_clock;
    Connection m_connection;
    const bool m_canObserve = enableObservingOn(m_connection);
    KeyPoster m_poster{m_connection};
    KeyGrabs m_grabs;
    std::atomic<quint16> m_modifiers = 0;
    std::mutex m_mutex;
    Observer m_observer;
    Claim m_claim;
    EventThread m_events{m_connection, [this](const xcb_generic_event_t& event) { handle(event); }};
};

} // namespace

bool canObserveKeys()
{
    return enableObservingOn(Connection());
}

bool canPostKeys()
{
    return KeyPoster::isAvailableOn(Connection());
}

std::shared_ptr<Keyboard> openKeyboard(Clock& clock)
{
    return std::make_shared<X11Keyboard>(clock);
}

} // namespace tolvane::X11
