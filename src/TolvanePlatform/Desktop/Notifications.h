#pragma once

#include <QString>

namespace tolvane::Notifications {

/// Shows a desktop notification of plain text. Returns at once; where nothing shows them, nothing happens.
void show(const QString& title, const QString& body);

} // namespace tolvane::Notifications
