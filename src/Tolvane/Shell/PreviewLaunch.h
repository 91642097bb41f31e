#pragma once

namespace tolvane {

class AppState;
class OverlayController;
class Windows;

/// Shows the one window that the command line asks for, over sample data, and prints "window " and its id.
void launchPreview(AppState& state, OverlayController& overlay, Windows& windows);

} // namespace tolvane
