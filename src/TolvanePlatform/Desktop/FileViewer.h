#pragma once

#include <QString>

namespace tolvane::FileViewer {

/// Opens the file manager with `path` selected or, where it cannot do that, at the folder that holds it.
/// Returns at once.
void showInFolder(const QString& path);

} // namespace tolvane::FileViewer
