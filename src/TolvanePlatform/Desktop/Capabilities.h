#pragma once

/// What this desktop lets a program do to other applications. Each call asks anew, and waits for no application.
namespace tolvane::Capabilities {

/// There we can neither watch nor press keys, even where X11 programs run.
[[nodiscard]] bool isWaylandSession();

} // namespace tolvane::Capabilities
