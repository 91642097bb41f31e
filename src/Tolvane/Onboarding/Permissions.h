#pragma once

#include "TolvaneCore/Audio/CaptureSource.h"

#include <QString>

#include <optional>

namespace tolvane {

/// What dictation needs of this desktop.
enum class Permission { microphone, accessibility, inputMonitoring };

/// What can be done from a permission's row.
enum class PermissionAction { none, openSoundSettings, enableAssistiveAccess };

/// What this desktop lets Tolvane do, as far as dictation is concerned.
struct Permissions {
    CaptureAccess microphone = CaptureAccess::noSoundServer;
    bool isWayland = false;
    /// Typing into other applications: XTest.
    bool canType = false;
    /// Hearing the shortcut: XInput 2.
    bool canObserveKeys = false;
    /// The desktop's switch for assistive technologies; unknown until the session bus has answered.
    std::optional<bool> assistiveAccess;

    /// Asks the sound server and the display. It may wait up to a second for a sound server, so keep it off the main
    /// thread. Leaves `assistiveAccess` unknown.
    [[nodiscard]] static Permissions read();

    bool operator==(const Permissions&) const = default;
};

/// One row as the user sees it.
struct PermissionRow {
    QString title;
    bool granted = false;
    /// What is missing and what to do about it; empty when nothing is.
    QString hint;
    PermissionAction action = PermissionAction::none;
    QString actionTitle;

    bool operator==(const PermissionRow&) const = default;
};

[[nodiscard]] PermissionRow describe(Permission permission, const Permissions& permissions);

} // namespace tolvane
