#pragma once

#include "TolvaneCore/Typing/Words/Lexicon.h"

namespace tolvane {

/// A running belief about whether the user is writing Romanian or English, in which older words fade.
struct LanguageGuess {
    /// Natural-log odds of Romanian against English, from -8 to 8.
    float logOdds = 0;

    /// The probability of Romanian.
    [[nodiscard]] float romanian() const;

    /// Takes in a finished word. Only its frequency in each lexicon counts, not its spelling.
    void observe(const QString& word, std::optional<Zipf> ro, std::optional<Zipf> en);

    bool operator==(const LanguageGuess&) const = default;
};

} // namespace tolvane
