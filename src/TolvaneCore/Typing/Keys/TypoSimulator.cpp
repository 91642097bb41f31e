/*
 * Turns a word into the taps of an inexact typist. Each character is folded to a plain lower-case
 * letter and looked up; if it has a key, two normal errors move the touch and the key nearest to
 * it supplies the letter. The draws come from the caller's generator, which moves on, so a second
 * call gives different misses.
 */
#include "TolvaneCore/Typing/Keys/TypoSimulator.h"

#include "TolvaneCore/Text/Characters.h"
#include "TolvaneCore/Text/Letters.h"

#include <cmath>
#include <numbers>

namespace tolvane::TypoSimulator {
namespace {

/// From `lower` up to but not including 1. The standard distributions differ between libraries.
float uniform(SeededGenerator& rng, float lower)
{
    constexpr std::uint64_t steps = 1 << 24;
    while (true) {
        const float value = lower + (1 - lower) * (static_cast<float>(rng.next() % steps) / steps);
        // Close to the top, rounding can give exactly 1, so such a value is drawn again.
        if (value != 1)
            return value;
    }
}

/// The Box-Muller transform.
float standardNormal(SeededGenerator& rng)
{
    // The logarithm of 0 is infinite. This bound also limits an error to about 4.3 times the
    // scatter.
    constexpr float clearOfZero = 0.0001F;
    const float radius = std::sqrt(-2 * std::log(uniform(rng, clearOfZero)));
    return radius * std::cos(2 * std::numbers::pi_v<float> * uniform(rng, 0));
}

Tap tapAround(KeyGeometry::Point centre, const KeyGeometry& geometry, SeededGenerator& rng, float scatter)
{
    // Braces evaluate from left to right, so x takes its draws before y and a seed repeats the
    // same touch.
    const KeyGeometry::Point touch{centre.x + scatter * standardNormal(rng), centre.y + scatter * standardNormal(rng)};
    // There is a nearest key, since the caller has just found one in the same map.
    const auto nearest = std::ranges::min_element(
        geometry.keys, {}, [touch](const auto& key) { return key.second.squaredDistanceTo(touch); });
    return {nearest->first, touch.x, touch.y};
}

} // namespace

std::vector<Tap> taps(const QString& word, const KeyGeometry& geometry, SeededGenerator& rng, float scatter)
{
    std::vector<Tap> made;
    const QString plain = Letters::fold(word.toLower());
    for (const QStringView character : Text::characters(plain)) {
        const QString letter = character.toString();
        const auto key = geometry.keys.find(letter);
        made.push_back(key == geometry.keys.end() ? Tap{letter} : tapAround(key->second, geometry, rng, scatter));
    }
    return made;
}

} // namespace tolvane::TypoSimulator
