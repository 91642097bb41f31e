#pragma once

/// Properties that reach further than the general categories Qt knows: a Hindi vowel sign is alphabetic, and a Han
/// numeral is numeric.
namespace tolvane::UnicodeProperties {

[[nodiscard]] bool isAlphabetic(char32_t scalar);
[[nodiscard]] bool isNumeric(char32_t scalar);
[[nodiscard]] bool isUppercase(char32_t scalar);
[[nodiscard]] bool isLowercase(char32_t scalar);

} // namespace tolvane::UnicodeProperties
