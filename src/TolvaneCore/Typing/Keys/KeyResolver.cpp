/*
 * Finds the key whose frame is nearest to the touch, then lets the letter probabilities overrule
 * it when the touch is outside the middle of a letter key. Candidates within reach are scored by
 * weighted log-probability minus their share of the reach, and the highest score wins.
 */
#include "TolvaneCore/Typing/Keys/KeyResolver.h"

#include <algorithm>
#include <cmath>

namespace tolvane::KeyResolver {
namespace {

double squaredDistance(double x, double y, const QRectF& frame)
{
    // Zero while the touch is between the two sides, so a touch inside the frame has distance 0.
    const double dx = std::max({0.0, frame.left() - x, x - frame.right()});
    const double dy = std::max({0.0, frame.top() - y, y - frame.bottom()});
    return dx * dx + dy * dy;
}

bool isInCore(double x, double y, const QRectF& frame)
{
    // Cut from each side, which leaves the middle 60 percent: 18 by 24 of a 30 by 40 key.
    constexpr double edgeShare = 0.2;
    const double edgeX = edgeShare * frame.width();
    const double edgeY = edgeShare * frame.height();
    const QRectF core = frame.adjusted(edgeX, edgeY, -edgeX, -edgeY);
    return x >= core.left() && x < core.right() && y >= core.top() && y < core.bottom();
}

float probability(const Target& key, const std::map<QString, float>& likely)
{
    // Keeps the logarithm finite, so an unlisted key can still win by distance.
    constexpr float unlisted = 0.001F;
    const auto listed = likely.find(key.letter.value_or(wordEnd));
    return listed == likely.end() ? unlisted : listed->second;
}

} // namespace

std::optional<qint64> resolve(double x, double y, std::span<const Target> keys, const std::map<QString, float>& likely,
                              double reach, float strength)
{
    if (keys.empty())
        return std::nullopt;
    const Target& nearest =
        *std::ranges::min_element(keys, {}, [&](const Target& key) { return squaredDistance(x, y, key.frame); });
    if (!nearest.letter || likely.empty() || isInCore(x, y, nearest.frame))
        return nearest.id;

    // Stays the answer if no candidate is within reach.
    qint64 pressed = nearest.id;
    std::optional<float> bestScore;
    for (const Target& key : keys) {
        const double distance = std::sqrt(squaredDistance(x, y, key.frame));
        if (!(key.letter || key.isSpace) || distance > reach)
            continue;
        // With the default values, a touched key of probability 0.01 scores about -0.92. A
        // neighbour 7 points away with 0.5 scores about -0.64 and wins.
        const float score = strength * std::log(probability(key, likely)) - static_cast<float>(distance / reach);
        if (!bestScore || score > *bestScore) {
            bestScore = score;
            pressed = key.id;
        }
    }
    return pressed;
}

} // namespace tolvane::KeyResolver
