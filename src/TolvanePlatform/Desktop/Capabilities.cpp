#include "TolvanePlatform/Desktop/Capabilities.h"

#include <QByteArray>

namespace tolvane {

bool Capabilities::isWaylandSession()
{
    const QByteArray type = qgetenv("XDG_SESSION_TYPE");
    return type == "wayland" || (type != "x11" && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
}

} // namespace tolvane
