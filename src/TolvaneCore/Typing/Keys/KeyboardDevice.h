#pragma once

#include <QString>

/// What the keyboard shows on which phone model.
namespace tolvane::KeyboardDevice {

/// The one model that gets a layout of its own.
inline constexpr QStringView compactModel = u"iPhone19,4";

/// This device's model identifier, or `SIMULATOR_MODEL_IDENTIFIER` whenever that is set.
[[nodiscard]] QString machine();

[[nodiscard]] inline bool showsGlobe(bool systemAsks, QStringView machine)
{
    return systemAsks || machine == compactModel;
}

[[nodiscard]] inline bool showsSessionIsland(bool triggered, QStringView machine)
{
    return triggered || machine != compactModel;
}

} // namespace tolvane::KeyboardDevice
