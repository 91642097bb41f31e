#pragma once

#include "TolvaneCore/Typing/Decoding/TypingEngine.h"

namespace tolvane {

/// Decodes the taps as exactly one word. The user's own words are suggested, but never become the correction.
[[nodiscard]] TypingResult singleWord(const TypingEngine& engine, Taps taps, const TypingContext& context);

} // namespace tolvane
