/*
 * Answers questions about single code points straight from ICU's property tables.
 */
#include "TolvanePlatform/Language/UnicodeProperties.h"

#include <unicode/uchar.h>

namespace tolvane::UnicodeProperties {

bool isAlphabetic(char32_t scalar)
{
    return u_isUAlphabetic(static_cast<UChar32>(scalar));
}

bool isNumeric(char32_t scalar)
{
    // Any numeric type counts, so superscript digits and fractions such as "½" pass along with
    // decimal digits.
    return u_getIntPropertyValue(static_cast<UChar32>(scalar), UCHAR_NUMERIC_TYPE) != U_NT_NONE;
}

bool isUppercase(char32_t scalar)
{
    return u_isUUppercase(static_cast<UChar32>(scalar));
}

bool isLowercase(char32_t scalar)
{
    return u_isULowercase(static_cast<UChar32>(scalar));
}

} // namespace tolvane::UnicodeProperties
