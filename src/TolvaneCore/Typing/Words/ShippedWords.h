#pragma once

#include "TolvaneCore/Typing/Words/LanguageTables.h"

namespace tolvane {

/// Questions put to both shipped languages at once.
struct ShippedWords {
    static constexpr Zipf ordinaryZipf = 400;

    LanguageTables romanian;
    LanguageTables english;

    /// Whether either language has this word, or a spelling of it with more diacritics.
    [[nodiscard]] bool holds(QStringView text, Zipf atLeast = 1) const;

    /// Whether the text is a common word, or has no other words than common ones.
    [[nodiscard]] bool isOrdinary(const QString& text) const;

    /// Whether either language knows `second` right after `first`, as they are spelled.
    [[nodiscard]] bool follows(const QString& first, const QString& second) const;
};

} // namespace tolvane
