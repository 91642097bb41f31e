#pragma once

#include "TolvaneCore/Typing/Keys/KeyGeometry.h"
#include "TolvaneCore/Typing/Words/Lexicon.h"

#include <vector>

namespace tolvane {

struct Candidate {
    QString word;
    /// The touch scores and edit costs of the best path to the word; 0 at best.
    float touch = 0;
    int edits = 0;

    bool operator==(const Candidate&) const = default;
};

/// A beam search for the words that some taps could mean. It goes by touch alone.
namespace CandidateSearch {

struct Costs {
    /// A tap that belongs to no letter, and such a tap when it repeats the one before.
    float extraLetter = -5.5F;
    float repeatedLetter = -2;
    /// A letter that got no tap.
    float missingLetter = -2;
    float missingFirstLetter = -3;
    /// Two neighbouring letters typed in the wrong order.
    float swap = -3.5F;
    /// A Romanian letter typed on its base letter's key. This is no edit.
    float diacritic = -0.05F;
    int maxEdits = 2;
    /// The most paths followed from each tap.
    std::size_t beam = 96;
    /// A letter that fits its tap no better than this is not followed.
    float keepBelow = -14;

    bool operator==(const Costs&) const = default;
};

/// Each word once, the best first.
[[nodiscard]] std::vector<Candidate> run(Taps taps, const Lexicon& lexicon, const KeyGeometry& geometry,
                                         const Costs& costs);

} // namespace CandidateSearch
} // namespace tolvane
