#pragma once

#include "TolvaneCore/Typing/Words/LanguageTables.h"

#include <map>
#include <vector>

namespace tolvane {

using WordList = std::map<QString, Zipf>;

struct WordPair {
    QString first;
    QString second;
    /// A base-10 logarithm.
    float score = -1;
};

[[nodiscard]] QByteArray lexiconBytes(const WordList& words);

/// Each word's followers are listed in the order of `pairs`.
[[nodiscard]] QByteArray bigramBytes(const std::vector<WordPair>& pairs);

[[nodiscard]] LanguageTables tablesOf(const WordList& words, const std::vector<WordPair>& pairs = {});

} // namespace tolvane
