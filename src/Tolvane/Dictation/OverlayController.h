#pragma once

#include "TolvanePlatform/Base/Timer.h"

#include <memory>

class QWidget;

namespace tolvane {

class AnimatedValue;
class AppState;

/// The pill: a window above all others that shows what dictation is doing, and never takes the focus or a click.
class OverlayController {
public:
    explicit OverlayController(const AppState& state);
    ~OverlayController();

    /// At once, at the bottom of the screen that the pointer is on. It calls off a hide, even one that is fading.
    void show();
    /// Fades the pill out after `delay`, unless a take is listening or processing by then.
    void hide(Seconds delay = 0s);

    /// Null until the first `show`.
    [[nodiscard]] QWidget* panel() const { return m_panel.get(); }

private:
    void createPanel();
    void placePanel();
    void fadeOut();
    void applyOpacity();

    const AppState& m_state;
    std::unique_ptr<QWidget> m_panel;
    std::unique_ptr<AnimatedValue> m_opacity;
    Timer m_pendingHide;
};

} // namespace tolvane
