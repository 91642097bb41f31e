#pragma once

#include "TolvaneCore/Typing/Decoding/TypingContext.h"
#include "TolvaneCore/Typing/Keys/Tap.h"

namespace tolvane {

/// The forms of a tapped word that the decoder's steps go by.
struct TypedWord {
    TypedWord(Taps taps, const TypingContext& context);

    /// As tapped.
    QString text;
    /// The word and the one before it, as the tables spell them.
    QString lower;
    std::optional<QString> previous;
    bool capitalised;
    /// Only a plain word is ever corrected: two letters or more and nothing else, no capital but the first, no
    /// letter that the user chose, and not one of the user's own words.
    bool isPlain;
};

} // namespace tolvane
