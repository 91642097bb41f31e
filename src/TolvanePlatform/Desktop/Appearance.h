#pragma once

/// What the desktop can draw, and what its user wants drawn. Each call asks anew and takes about a millisecond:
/// ask when a window is shown, not for each frame.
namespace tolvane::Appearance {

/// Whether windows can be translucent. Without a compositor their transparent parts turn black.
[[nodiscard]] bool hasCompositor();

/// Whether the user has switched the desktop's animations off.
[[nodiscard]] bool prefersReducedMotion();

} // namespace tolvane::Appearance
