#pragma once

#include <QJsonObject>

namespace tolvane {

/// What this build says about itself in "Info.json": its version and where it reports to.
/// A file of that name in `TOLVANE_RESOURCES` replaces the installed one. Empty when it cannot be read.
[[nodiscard]] QJsonObject loadAppInfo();

} // namespace tolvane
