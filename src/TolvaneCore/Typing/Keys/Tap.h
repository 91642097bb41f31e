#pragma once

#include <QString>

#include <algorithm>
#include <span>

namespace tolvane {

/// One touch of a key.
struct Tap {
    /// The one character that the keyboard put down.
    QString letter;
    /// In the points of the `KeyGeometry`. (0, 0) stands for no position.
    float x = 0;
    float y = 0;
    /// The user picked this very letter, so its word is not to be corrected.
    bool chosen = false;

    [[nodiscard]] bool hasPosition() const { return x != 0 || y != 0; }

    bool operator==(const Tap&) const = default;
};

using Taps = std::span<const Tap>;

[[nodiscard]] inline QString typedText(Taps taps)
{
    QString text;
    for (const Tap& tap : taps)
        text += tap.letter;
    return text;
}

[[nodiscard]] inline bool anyChosen(Taps taps)
{
    return std::ranges::any_of(taps, &Tap::chosen);
}

} // namespace tolvane
