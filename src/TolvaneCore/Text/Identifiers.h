#pragma once

#include <QString>
#include <QUuid>

#include <optional>

namespace tolvane {

/// The form stored in files and file names: upper case, with hyphens and without braces.
[[nodiscard]] QString uuidText(const QUuid& id);

/// Accepts that form in either letter case, and nothing else.
[[nodiscard]] std::optional<QUuid> parseUuid(const QString& text);

} // namespace tolvane
