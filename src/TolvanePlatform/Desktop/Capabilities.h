#pragma once

#include <QObject>

#include <functional>

/// What this desktop lets a program do to other applications. Each call asks anew, and waits for no application.
namespace tolvane::Capabilities {

/// There we can neither watch nor press keys, even where X11 programs run.
[[nodiscard]] bool isWaylandSession();

/// Whether we can type into other applications: an X11 session with XTest.
[[nodiscard]] bool hasAccessibility();
/// Whether we can watch the keyboard: an X11 session with XInput 2.
[[nodiscard]] bool hasInputMonitoring();

/// Qt and Chromium applications show their text fields only once the desktop's accessibility switch is on. Until
/// then they get a paste, and their password fields cannot be told from others.
void enableAssistiveAccess();
/// Calls `done` later with the state of that switch, unless `receiver` is gone by then.
void askAssistiveAccess(QObject* receiver, std::function<void(bool isEnabled)> done);

} // namespace tolvane::Capabilities
