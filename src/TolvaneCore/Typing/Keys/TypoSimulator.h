#pragma once

#include "TolvaneCore/Typing/Keys/KeyGeometry.h"
#include "TolvaneCore/Typing/Keys/SeededGenerator.h"

#include <vector>

/// A sloppy typist, for tuning the decoder.
namespace tolvane::TypoSimulator {

/// Aims at each letter's key, misses by a normal error of `scatter` points, and takes the nearest key.
/// A character without a key gives a tap without a position.
[[nodiscard]] std::vector<Tap> taps(const QString& word, const KeyGeometry& geometry, SeededGenerator& rng,
                                    float scatter);

} // namespace tolvane::TypoSimulator
