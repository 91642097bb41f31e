/*
 * Holds the bar's fixed sizes and chooses between two sets of them by the model identifier; an
 * identifier other than the compact one gets the standard set.
 */
#pragma once

#include "TolvaneCore/Typing/Keys/KeyboardDevice.h"

namespace tolvane {

/// The measures of the keyboard's dictation bar, in points.
struct KeyboardBar {
    static constexpr double barHeight = 44;
    static constexpr double micTouchWidth = 64;
    static constexpr double touchReachUp = 14;

    double topPadding;
    double barGap;
    double micDiameter;
    double micSymbol;
    double micTouchHeight;
    double hollowWidth;
    double hollowHeight;

    [[nodiscard]] static KeyboardBar of(QStringView machine)
    {
        // The values follow the order of the fields, so reordering those would silently reassign
        // them.
        constexpr KeyboardBar compact{4, 4, 40, 18, 42, 78, 44};
        constexpr KeyboardBar standard{2, 20, 48, 22, 50, 92, 52};
        return machine == KeyboardDevice::compactModel ? compact : standard;
    }

    bool operator==(const KeyboardBar&) const = default;
};

} // namespace tolvane
