#pragma once

#include "TolvaneCore/Text/RawValue.h"

#include <optional>

namespace tolvane {

/// The outside services' keys. A raw value is at once the variable's name and the keyring's account.
enum class APIKeyName { assemblyAI, anthropic, groq, soniox };

constexpr auto enumCases(APIKeyName)
{
    using enum APIKeyName;
    return std::to_array<EnumCase<APIKeyName>>({
        {assemblyAI, "ASSEMBLYAI_API_KEY"},
        {anthropic, "ANTHROPIC_API_KEY"},
        {groq, "GROQ_API_KEY"},
        {soniox, "SONIOX_API_KEY"},
    });
}

[[nodiscard]] QString displayName(APIKeyName name);

inline constexpr const char* inviteCodeAccount = "TOLVANE_INVITE_CODE";
inline constexpr const char* sessionTokenAccount = "TOLVANE_SESSION_TOKEN";

/// A source of secrets. Any problem in reading one makes it absent.
class APIKeyStore {
public:
    virtual ~APIKeyStore() = default;

    [[nodiscard]] virtual std::optional<QString> key(APIKeyName name) const = 0;
    [[nodiscard]] virtual std::optional<QString> inviteCode() const { return std::nullopt; }
    [[nodiscard]] virtual std::optional<QString> sessionToken() const { return std::nullopt; }
};

} // namespace tolvane
