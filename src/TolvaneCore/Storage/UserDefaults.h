#pragma once

#include <QSettings>

namespace tolvane {

/// The few flags that belong to the user rather than to a data directory.
[[nodiscard]] QSettings userDefaults();

} // namespace tolvane
