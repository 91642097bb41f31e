/*
 * Owns a D-Bus name through a connection of its own, also called by that name, and keeps the
 * received messages under a mutex.
 */
#include "support/Desktop/BusService.h"

#include "TolvanePlatform/Base/Error.h"

namespace tolvane {

BusService::BusService(const QString& name) : m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, name))
{
    // "org.freedesktop.Notifications" is served at "/org/freedesktop/Notifications". The object is
    // registered before the name, so that no caller finds the name without it.
    if (!m_bus.registerVirtualObject("/" + QString(name).replace(u'.', u'/'), this) || !m_bus.registerService(name))
        throw Error("Could not stand in for " + name);
}

BusService::~BusService()
{
    m_bus.unregisterService(m_bus.name());
    m_bus.unregisterObject("/", QDBusConnection::UnregisterTree);
    QDBusConnection::disconnectFromBus(m_bus.name());
}

std::vector<QDBusMessage> BusService::calls() const
{
    const std::scoped_lock lock(m_mutex);
    return m_calls;
}

bool BusService::handleMessage(const QDBusMessage& message, const QDBusConnection& connection)
{
    const std::scoped_lock lock(m_mutex);
    m_calls.push_back(message);
    return connection.send(message.createReply());
}

} // namespace tolvane
