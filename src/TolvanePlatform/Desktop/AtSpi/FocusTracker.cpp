#include "TolvanePlatform/Desktop/AtSpi/FocusTracker.h"

#include <QUuid>

namespace tolvane::AtSpi {
namespace {

QString busAddress()
{
    constexpr int limitMilliseconds = 1500;
    const auto request = QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress");
    return resultOf(QDBusConnection::sessionBus().call(request, QDBus::Block, limitMilliseconds)).toString();
}

/// The events that the tracker hears, as the bus names them.
constexpr const char* eventInterface = "org.a11y.atspi.Event.Object";
constexpr const char* eventName = "StateChanged";

} // namespace

const char* FocusTracker::focusSlot()
{
    return SLOT(focusChanged(QDBusMessage));
}

FocusTracker::~FocusTracker()
{
    leaveBus();
}

void FocusTracker::connectToBus()
{
    if (const auto current = bus(); current && current->isConnected())
        return;
    leaveBus();
    const QString address = busAddress();
    if (address.isEmpty())
        return;

    QDBusConnection joined = QDBusConnection::connectToBus(address, QUuid::createUuid().toString());
    joined.connect({}, {}, eventInterface, eventName, {"focused"}, {}, this, focusSlot());
    // Applications send only the events that somebody has asked for.
    Node{joined, "org.a11y.atspi.Registry", "/org/a11y/atspi/registry"}.call(
        "Registry", "RegisterEvent", {"object:state-changed:focused", QStringList(), QString("")});
    const std::scoped_lock lock(m_mutex);
    m_bus = joined;
}

std::optional<QDBusConnection> FocusTracker::bus() const
{
    const std::scoped_lock lock(m_mutex);
    return m_bus;
}

std::shared_ptr<Element> FocusTracker::lastFocused() const
{
    const std::scoped_lock lock(m_mutex);
    return m_focused;
}

void FocusTracker::correct(const std::shared_ptr<Element>& outdated, std::shared_ptr<Element> focused)
{
    const std::scoped_lock lock(m_mutex);
    if (m_focused == outdated)
        m_focused = std::move(focused);
}

void FocusTracker::focusChanged(const QDBusMessage& event)
{
    const bool didGain = event.arguments().value(1).toInt() != 0;
    const auto current = bus();
    if (!current || !didGain)
        return;
    auto element = std::make_shared<Element>(Node{*current, event.service(), event.path()});
    const std::scoped_lock lock(m_mutex);
    m_focused = std::move(element);
}

void FocusTracker::leaveBus()
{
    const std::scoped_lock lock(m_mutex);
    m_focused.reset();
    if (auto left = std::exchange(m_bus, std::nullopt)) {
        // Unhooked here and now, together with the connection's watch on this object's end: the bus's own thread
        // would otherwise unhook this object as it closes the connection, while this object may be ending.
        left->disconnect({}, {}, eventInterface, eventName, {"focused"}, {}, this, focusSlot());
        disconnect(this, &QObject::destroyed, nullptr, nullptr);
        QDBusConnection::disconnectFromBus(left->name());
    }
}

} // namespace tolvane::AtSpi
