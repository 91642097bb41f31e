#pragma once

#include "TolvaneCore/Settings/APIKeyStore.h"

#include <map>

namespace tolvane {

/// Secrets from a ".env" file and the environment, as they were when loaded.
class EnvKeyStore final : public APIKeyStore {
public:
    using Values = std::map<QString, QString>;

    explicit EnvKeyStore(Values values = {}) : m_values(std::move(values)) {}

    /// Reads `envFile`, or failing that ".env.local" in the current folder. The environment overrides the file,
    /// except for the session token.
    [[nodiscard]] static EnvKeyStore load(const std::optional<QString>& envFile);

    /// Lines of `NAME=value`. A value in quotes keeps all that lies between them; a comment begins at " #" after
    /// the closing quote, or anywhere in a value without quotes.
    [[nodiscard]] static Values parse(const QString& text);

    [[nodiscard]] std::optional<QString> key(APIKeyName name) const override;
    [[nodiscard]] std::optional<QString> inviteCode() const override { return value(inviteCodeAccount); }
    [[nodiscard]] std::optional<QString> sessionToken() const override { return value(sessionTokenAccount); }

private:
    [[nodiscard]] std::optional<QString> value(const QString& name) const;

    Values m_values;
};

} // namespace tolvane
