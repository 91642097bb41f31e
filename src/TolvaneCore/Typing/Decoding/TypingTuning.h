#pragma once

#include "TolvaneCore/Typing/Decoding/CandidateSearch.h"

#include <set>

namespace tolvane {

/// The decoder's constants. Margins are leads in score, a natural logarithm. A frequency is in hundredths where its
/// type is `Zipf`, and in whole units where it is a float.
struct TypingTuning {
    float frequencyWeight = 0.8F;
    float pairWeight = 1;
    /// The base-10 score of a pair that the tables lack.
    float unknownPairFloor = -3.5F;

    /// What a correction needs over a typed form that is no word, in lower case and capitalised.
    float margin = 1;
    float capitalMargin = 1.5F;
    /// What a typed word's form with diacritics needs over it.
    float diacriticMargin = 0.7F;
    /// What a word one letter away needs over a typed word that does not fit after the previous one.
    float neighbourMargin = 6;
    /// The frequency credited to a typed form that is no word.
    float typedUnknownZipf = 1.5F;
    /// Two forms with diacritics that score closer than this are too close to call.
    float formCloseness = 0.5F;

    /// Once the language guess is as firm as `firmLanguage`, a rarer word of the other language is no word.
    Zipf rareForeignZipf = 400;
    float firmLanguage = 3;
    /// A typed word as common as `homeZipf` keeps its spelling against a foreign form below `foreignFormZipf`.
    Zipf homeZipf = 400;
    Zipf foreignFormZipf = 500;

    /// A typed form of at most this many characters may change by one letter only.
    qsizetype shortWord = 3;
    /// One of at most this many and no vowel is shorthand, unless a word fits the touches as well as `slipTouch`.
    qsizetype shorthand = 4;
    float slipTouch = -4;
    /// The frequency credited to the user's own words.
    float personalZipf = 5;

    /// The keys that a thumb hits when it misses the space bar.
    std::set<QString> overSpaceBar = {"c", "v", "b", "n", "m"};
    /// How common both sides of a split must be, within one language and across the two.
    Zipf splitZipf = 350;
    Zipf mixedSplitZipf = 420;
    /// Beside a side of two characters, one shorter than this must make a known pair.
    qsizetype splitLongSide = 5;

    /// How many results of each language's search are scored.
    std::size_t candidates = 24;
    /// A word of more taps is left alone.
    std::size_t longestWord = 32;
    CandidateSearch::Costs search;
};

} // namespace tolvane
