#pragma once

#include "TolvaneCore/Typing/Words/LanguageTables.h"

#include <vector>

namespace tolvane {

/// English tables made from Debian's word list and nine tenths of its fortunes, and the tenth they have not seen.
struct Corpus {
    LanguageTables tables;
    /// The words of each text, in lower case.
    std::vector<QStringList> heldOut;

    [[nodiscard]] static const Corpus& english();
};

} // namespace tolvane
