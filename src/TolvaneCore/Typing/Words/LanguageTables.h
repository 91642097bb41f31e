#pragma once

#include "TolvaneCore/Typing/Words/Bigrams.h"
#include "TolvaneCore/Typing/Words/Lexicon.h"

#include <algorithm>

namespace tolvane {

/// The shipped data of one language. Copies share the tables.
struct LanguageTables {
    Lexicon lexicon;
    Bigrams bigrams;

    /// Whether `text`, or a spelling of it with more diacritics, is a word at least this frequent.
    [[nodiscard]] bool holds(QStringView text, Zipf atLeast) const
    {
        return std::ranges::any_of(lexicon.nodesSpelling(text),
                                   [&](Lexicon::Node node) { return lexicon.zipf(node) >= atLeast; });
    }
};

} // namespace tolvane
