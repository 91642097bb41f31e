#pragma once

#include "TolvaneCore/Dictation/PersonalDictionary.h"

/// The section that ends a system prompt, in the prompt's own language.
namespace tolvane::DictionaryPrompt {

[[nodiscard]] inline QString romanian(const PersonalDictionary& dictionary)
{
    return "\n\n# Dicționar personal (ortografie exactă)\n\n" + dictionary.promptBlock();
}

[[nodiscard]] inline QString english(const PersonalDictionary& dictionary)
{
    return "\n\n# Personal dictionary (exact spelling)\n\n" + dictionary.promptBlock();
}

} // namespace tolvane::DictionaryPrompt
