#pragma once

#include "Tolvane/Design/Kit.h"
#include "Tolvane/State/AppState.h"

// What the settings panes have in common.

namespace tolvane {

/// A line that tells of a failure, and takes no room until it has a text.
[[nodiscard]] Label* problemLine();

/// Stores a change of the user's. When the file could not be written, `problem` says that it holds only until the
/// program quits; after a stored change it is empty again.
void changeSettings(AppState& state, Label* problem, const std::function<void(TolvaneSettings&)>& edit);

/// A switch that stands for one setting. The pane keeps it up to date with `setChecked`.
[[nodiscard]] HardwareSwitch* settingSwitch(AppState& state, Label* problem, const QString& name,
                                            bool TolvaneSettings::*field);

} // namespace tolvane
