/*
 * Reads what the desktop permits and turns it into the title, hint and action of a row.
 * Permissions::read gathers the state from the sound server and the display, and describe hands it
 * to the builder for the permission asked about. The builders look only at the values passed in,
 * so rows can be described again without asking the desktop. A row that is not granted carries a
 * hint, though not always an action.
 */
#include "Tolvane/Onboarding/Permissions.h"

#include "TolvaneCore/Audio/AudioCapture.h"
#include "TolvanePlatform/Base/Localized.h"
#include "TolvanePlatform/Desktop/Capabilities.h"

namespace tolvane {
namespace {

PermissionRow microphoneRow(CaptureAccess access)
{
    PermissionRow row{.title = localized("Microphone"), .granted = access == CaptureAccess::authorized};
    if (row.granted)
        return row;
    // Any access other than authorized or noSoundServer is reported as a missing microphone. The
    // settings button is offered in both cases.
    row.hint = access == CaptureAccess::noSoundServer
                   ? localized("No sound server answers. Start PipeWire or PulseAudio.")
                   : localized("The sound server has no microphone. Plug one in, or switch it on in the sound "
                               "settings.");
    row.action = PermissionAction::openSoundSettings;
    row.actionTitle = localized("Sound settings");
    return row;
}

PermissionRow accessibilityRow(const Permissions& permissions)
{
    PermissionRow row{.title = localized("Accessibility"), .granted = permissions.canType};
    // Wayland is tested first because it calls for another session; below it, a missing XTest
    // would be blamed instead.
    if (permissions.isWayland) {
        row.hint = localized("Under Wayland no program may type into others. Log in to an X11 session to dictate.");
    } else if (!row.granted) {
        row.hint = localized("This X server lacks the XTest extension, so Tolvane cannot type.");
    } else if (permissions.assistiveAccess == false) {
        // Typing works without it; it only lets Qt and Chromium applications take text directly.
        row.hint = localized("Qt and Chrome applications take text directly once assistive technologies are on. "
                             "Until then Tolvane pastes into them.");
        // Reached only when the answer is known to be false: an empty optional does not equal
        // false, so nothing is offered before the desktop has answered. The row counts as granted
        // here and still carries a hint and a button.
        row.action = PermissionAction::enableAssistiveAccess;
        row.actionTitle = localized("Turn on");
    }
    return row;
}

PermissionRow inputMonitoringRow(const Permissions& permissions)
{
    // No branch sets an action, so this row offers no button, only a hint.
    PermissionRow row{.title = localized("Input Monitoring"), .granted = permissions.canObserveKeys};
    if (permissions.isWayland)
        row.hint = localized("Under Wayland no program may watch the keyboard. Log in to an X11 session to use the "
                             "shortcut.");
    else if (!row.granted)
        row.hint = localized("This X server lacks the XInput 2 extension, so the shortcut cannot be heard.");
    return row;
}

} // namespace

Permissions Permissions::read()
{
    return {
        .microphone = AudioCapture::permission(),
        .isWayland = Capabilities::isWaylandSession(),
        .canType = Capabilities::hasAccessibility(),
        .canObserveKeys = Capabilities::hasInputMonitoring(),
    };
}

PermissionRow describe(Permission permission, const Permissions& permissions)
{
    switch (permission) {
    case Permission::microphone: return microphoneRow(permissions.microphone);
    case Permission::accessibility: return accessibilityRow(permissions);
    case Permission::inputMonitoring: return inputMonitoringRow(permissions);
    }
    // Reached only by a value outside the enum, which gives an empty row that is not granted.
    return {};
}

} // namespace tolvane
