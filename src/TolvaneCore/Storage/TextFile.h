#pragma once

#include <QString>

#include <optional>

namespace tolvane {

/// The whole file; nothing when it is missing, unreadable or not UTF-8.
[[nodiscard]] std::optional<QString> readTextFile(const QString& path);

} // namespace tolvane
