/*
 * Sums the evidence of finished words as log odds and turns them into a probability.
 */
#include "TolvaneCore/Typing/Words/LanguageGuess.h"

#include <algorithm>
#include <cmath>

namespace tolvane {
namespace {

float evidenceForRomanian(std::optional<Zipf> ro, std::optional<Zipf> en)
{
    constexpr float inOneLanguageOnly = 2.5F;
    if (ro && en)
        return static_cast<float>(*ro - *en) / 100;
    if (ro)
        return inOneLanguageOnly;
    return en ? -inOneLanguageOnly : 0;
}

} // namespace

float LanguageGuess::romanian() const
{
    return 1 / (1 + std::exp(-logOdds));
}

void LanguageGuess::observe(const QString&, std::optional<Zipf> ro, std::optional<Zipf> en)
{
    constexpr float fading = 0.8F;
    constexpr float limit = 8;
    // From 0, words known only in Romanian give 2.5, 4.5, 6.1, 7.38 and then 8, where the clamp
    // holds.
    logOdds = std::clamp(evidenceForRomanian(ro, en) + fading * logOdds, -limit, limit);
}

} // namespace tolvane
