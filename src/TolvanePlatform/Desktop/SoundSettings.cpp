/*
 * Starts the first sound settings program that suits the current desktop and can be launched.
 */
#include "TolvanePlatform/Desktop/SoundSettings.h"

#include <QProcess>

#include <algorithm>
#include <array>

namespace tolvane {
namespace {

struct Panel {
    /// As `XDG_CURRENT_DESKTOP` names it; empty for one that works on any desktop.
    QString desktop;
    QString program;
    QStringList arguments;
};

} // namespace

bool SoundSettings::open()
{
    // The order matters: the desktops' own panels come before the mixers that fit anywhere.
    const auto panels = std::to_array<Panel>({
        {"GNOME", "gnome-control-center", {"sound"}},
        {"KDE", "systemsettings", {"kcm_pulseaudio"}},
        {"X-Cinnamon", "cinnamon-settings", {"sound"}},
        {"MATE", "mate-volume-control"},
        {{}, "pavucontrol"},
        {{}, "pavucontrol-qt"},
    });
    // The variable may list several names: "ubuntu:GNOME" matches the GNOME entry through its
    // second part.
    const QStringList desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':');
    // Stops at the first program that starts; one that is not installed fails to start, and the
    // next is tried.
    return std::ranges::any_of(panels, [&](const Panel& panel) {
        const bool fits = panel.desktop.isEmpty() || desktops.contains(panel.desktop);
        return fits && QProcess::startDetached(panel.program, panel.arguments);
    });
}

} // namespace tolvane
