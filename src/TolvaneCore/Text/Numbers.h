#pragma once

#include <QString>

#include <optional>

/// Numbers for files, headers and fixed texts. None of this follows the user's locale.
namespace tolvane::Numbers {

/// As "%.2f" writes it for two decimals, always with a point.
[[nodiscard]] QString fixed(double value, int decimals);

/// As "%02d" writes it for a width of two.
[[nodiscard]] QString padded(qint64 value, int width);

/// The whole text must be the number, with an optional sign and no white space.
[[nodiscard]] std::optional<qint64> parseInteger(QStringView text);
[[nodiscard]] std::optional<double> parseDouble(QStringView text);

/// Cuts off the fraction. Values out of range become the nearest integer there is, and NaN becomes 0.
[[nodiscard]] qint64 toInteger(double value);

} // namespace tolvane::Numbers
