/*
 * Tells Han and Kana letters from other characters by code range, judging a longer character by
 * its first scalar.
 */
#include "TolvaneCore/Text/Script.h"

#include "TolvaneCore/Text/Characters.h"

namespace tolvane::Script {

bool isHanOrKana(char32_t scalar)
{
    const auto within = [scalar](char32_t first, char32_t last) { return scalar >= first && scalar <= last; };
    const bool kana = within(0x3040, 0x30FF) || within(0xFF66, 0xFF9F);
    const bool han = within(0x3400, 0x4DBF) || within(0x4E00, 0x9FFF) || within(0xF900, 0xFAFF);
    // The ranges also hold signs, such as the middle dot U+30FB, which isLetter leaves out.
    return (kana || han) && QChar::isLetter(scalar);
}

bool isHanOrKana(QStringView character)
{
    return isHanOrKana(Text::firstScalar(character));
}

} // namespace tolvane::Script
