#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

/// ISO 8601 date-times with a zone, such as "2026-03-01T09:30:00Z".
namespace tolvane::IsoDate {

enum class Fraction { refused, required, allowed };

/// In UTC, with whole seconds.
[[nodiscard]] QString text(const QDateTime& date);

[[nodiscard]] std::optional<QDateTime> parse(const QString& text, Fraction fraction = Fraction::refused);

} // namespace tolvane::IsoDate
