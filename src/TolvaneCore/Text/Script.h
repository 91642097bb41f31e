#pragma once

#include <QStringView>

namespace tolvane::Script {

/// The characters that end a sentence, in every script we transcribe.
inline constexpr QStringView sentenceEnds = u".!?…。！？।";

/// Whether this is a letter of a script that is written without spaces between words.
[[nodiscard]] bool isHanOrKana(char32_t scalar);
[[nodiscard]] bool isHanOrKana(QStringView character);

} // namespace tolvane::Script
