/*
 * Looks for the user's wish about animations where the running desktop keeps it: KDE's own file
 * under KDE, else the X11 settings, else the GTK 3 file. An unset value counts as animations on.
 */
#include "TolvanePlatform/Desktop/Appearance.h"

#include "TolvanePlatform/Desktop/Capabilities.h"
#include "TolvanePlatform/Desktop/X11/ScreenSettings.h"

#include <QSettings>
#include <QStandardPaths>

namespace tolvane {
namespace {

QVariant configured(const QString& file, const QString& key)
{
    // Finds the file in the configuration folder that comes first in precedence; the same file in
    // later folders is not merged in.
    const QString path = QStandardPaths::locate(QStandardPaths::GenericConfigLocation, file);
    return path.isEmpty() ? QVariant() : QSettings(path, QSettings::IniFormat).value(key);
}

} // namespace

bool Appearance::hasCompositor()
{
    return Capabilities::isWaylandSession() || X11::isCompositorRunning();
}

bool Appearance::prefersReducedMotion()
{
    if (qgetenv("XDG_CURRENT_DESKTOP").contains("KDE")) {
        const QVariant factor = configured("kdeglobals", "KDE/AnimationDurationFactor");
        // An absent factor would convert to 0 as well, hence the validity check.
        return factor.isValid() && factor.toDouble() == 0;
    }
    if (const auto animates = X11::integerSetting("Gtk/EnableAnimations"))
        return *animates == 0;
    const QVariant animates = configured("gtk-3.0/settings.ini", "Settings/gtk-enable-animations");
    return animates.isValid() && !animates.toBool();
}

} // namespace tolvane
