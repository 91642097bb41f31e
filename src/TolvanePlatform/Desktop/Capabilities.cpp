#include "TolvanePlatform/Desktop/Capabilities.h"

#include "TolvanePlatform/Desktop/SessionBusCall.h"
#include "TolvanePlatform/Desktop/X11/X11Keyboard.h"

#include <QDBusVariant>

namespace tolvane {
namespace {

SessionBusCall assistiveSwitch(const QString& method, const QVariantList& value = {})
{
    return {"org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", method,
            QVariantList{"org.a11y.Status", "IsEnabled"} + value};
}

} // namespace

bool Capabilities::isWaylandSession()
{
    const QByteArray type = qgetenv("XDG_SESSION_TYPE");
    return type == "wayland" || (type != "x11" && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
}

bool Capabilities::hasAccessibility()
{
    return !isWaylandSession() && X11::canPostKeys();
}

bool Capabilities::hasInputMonitoring()
{
    return !isWaylandSession() && X11::canObserveKeys();
}

void Capabilities::enableAssistiveAccess()
{
    assistiveSwitch("Set", {QVariant::fromValue(QDBusVariant(true))}).send();
}

void Capabilities::askAssistiveAccess(QObject* receiver, std::function<void(bool)> done)
{
    assistiveSwitch("Get").send(receiver, [done = std::move(done)](const std::optional<QVariantList>& reply) {
        done(reply && reply->value(0).value<QDBusVariant>().variant().toBool());
    });
}

} // namespace tolvane
