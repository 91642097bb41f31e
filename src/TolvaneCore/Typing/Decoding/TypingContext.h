#pragma once

#include "TolvaneCore/Typing/Learning/PersonalPairs.h"
#include "TolvaneCore/Typing/Learning/PersonalWords.h"
#include "TolvaneCore/Typing/Words/LanguageGuess.h"

namespace tolvane {

/// What the decoder knows beyond the taps. Cheap to make for every key: the words and pairs are shared, not copied.
struct TypingContext {
    /// The word before, as written.
    std::optional<QString> previous;
    bool atSentenceStart = false;
    LanguageGuess language;
    PersonalWords personal;
    PersonalPairs pairs;
};

} // namespace tolvane
