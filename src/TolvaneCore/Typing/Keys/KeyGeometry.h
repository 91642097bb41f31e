#pragma once

#include "TolvaneCore/Typing/Keys/Tap.h"

#include <map>

namespace tolvane {

/// Where the letter keys are, and how widely touches scatter around them.
struct KeyGeometry {
    /// In points; y grows downward.
    struct Point {
        float x = 0;
        float y = 0;

        [[nodiscard]] float squaredDistanceTo(Point other) const
        {
            return (x - other.x) * (x - other.x) + (y - other.y) * (y - other.y);
        }
    };

    static constexpr float worstScore = -40;

    /// The centre of each lower-case letter's key.
    std::map<QString, Point> keys;
    /// The standard deviation of touches around a centre.
    float sigma = 0;

    /// The standard three rows on a keyboard this wide.
    [[nodiscard]] static KeyGeometry qwerty(float width);

    /// The log-likelihood, from `worstScore` to 0, that `tap` meant `letter`. Where there is no distance to go by,
    /// only the tap's own letter fits.
    [[nodiscard]] float logScore(const QString& letter, const Tap& tap) const;
};

} // namespace tolvane
