#pragma once

#include "TolvaneCore/Text/RawValue.h"

class QSettings;

namespace tolvane {

/// How dictated text should read where it is going.
enum class DictationStyle { messaging, email, code, standard, formal, business, funny };

constexpr auto enumCases(DictationStyle)
{
    using enum DictationStyle;
    return std::to_array<EnumCase<DictationStyle>>({
        {messaging, "messaging"},
        {email, "email"},
        {code, "code"},
        {standard, "default"},
        {formal, "formal"},
        {business, "business"},
        {funny, "funny"},
    });
}

[[nodiscard]] QString displayName(DictationStyle style);

/// The paragraph that asks the language model for this style.
[[nodiscard]] QString promptInstruction(DictationStyle style);

/// The styles that the phone keyboard cycles through.
inline constexpr std::array phoneStyles{DictationStyle::standard, DictationStyle::formal,    DictationStyle::business,
                                        DictationStyle::funny,    DictationStyle::messaging, DictationStyle::email};

[[nodiscard]] DictationStyle nextOnPhone(DictationStyle style);

/// The style last chosen on the phone keyboard, kept in its store of settings; standard when none was.
[[nodiscard]] DictationStyle phoneChoice(const QSettings& store);
void savePhoneChoice(DictationStyle style, QSettings& store);

} // namespace tolvane
