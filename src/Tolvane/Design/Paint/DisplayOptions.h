#pragma once

#include <optional>

namespace tolvane {

/// What the desktop asks of the look.
struct DisplayOptions {
    /// Nothing pulses, spins or springs: changes happen at once.
    bool reduceMotion = false;
    /// Glass is drawn opaque. This is so wherever no compositor runs.
    bool reduceTransparency = false;

    /// What the desktop said when it was last asked. Cheap enough for every paint.
    [[nodiscard]] static DisplayOptions current();

    /// Asks the desktop again, as a window does before it is shown.
    static void refresh();

    /// Answers `options` from now on, whatever the desktop says; with nothing, follows the desktop again.
    static void force(std::optional<DisplayOptions> options);

    bool operator==(const DisplayOptions&) const = default;
};

} // namespace tolvane
