#pragma once

#include "TolvaneCore/Typing/Words/ShippedWords.h"

#include <map>

namespace tolvane {

/// How words that start with a prefix go on, in uses per million words of both languages together.
struct Continuations {
    /// By next letter, without Romanian diacritics.
    std::map<char16_t, float> letters;
    /// The uses of the prefix as a word by itself.
    float ending = 0;

    [[nodiscard]] static Continuations of(const QString& prefix, const ShippedWords& shipped);

    [[nodiscard]] float letterTotal() const;
};

} // namespace tolvane
