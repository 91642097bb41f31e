#pragma once

#include <QRectF>
#include <QString>

#include <map>
#include <optional>
#include <span>

/// Decides which key a touch pressed. Near the edge of a letter key, a much likelier neighbour wins.
namespace tolvane::KeyResolver {

/// Whether the keyboard is to resolve touches by likelihood at all.
inline constexpr bool enabled = true;
/// Keys farther than this many points from the touch are no candidates.
inline constexpr double reach = 14;
/// The weight of a letter's log-probability against distance.
inline constexpr float strength = 0.2F;
/// The letter under which the space bar's probability is found.
inline constexpr QChar wordEnd = u' ';

struct Target {
    qint64 id = 0;
    std::optional<QString> letter;
    QRectF frame;
    bool isSpace = false;
};

/// The `id` of the pressed key; nothing only when there are no keys. `likely` holds each letter's probability.
[[nodiscard]] std::optional<qint64> resolve(double x, double y, std::span<const Target> keys,
                                            const std::map<QString, float>& likely, double reach = KeyResolver::reach,
                                            float strength = KeyResolver::strength);

} // namespace tolvane::KeyResolver
