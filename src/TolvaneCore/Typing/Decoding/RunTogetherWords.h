#pragma once

#include "TolvaneCore/Typing/Decoding/TypingEngine.h"

namespace tolvane {

/// Reads the taps as several common words, with a key just above the space bar hit in place of each space.
[[nodiscard]] std::optional<QString> splitRunTogetherWords(const TypingEngine& engine, Taps taps,
                                                           const TypingContext& context);

} // namespace tolvane
