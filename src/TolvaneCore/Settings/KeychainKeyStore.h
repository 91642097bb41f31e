#pragma once

#include "TolvaneCore/Settings/APIKeyStore.h"
#include "TolvanePlatform/Secrets/Keyring.h"

#include <memory>

namespace tolvane {

/// Secrets in the desktop's keyring, and nowhere else. Any thread may use it, and copies share what they know.
///
/// The keyring can block or prompt, so its answers are remembered; a read that got none is not, and the next read
/// asks again. Writing, `refresh` and the first read of an account go to the keyring and belong in the background.
class KeychainKeyStore final : public APIKeyStore {
public:
    explicit KeychainKeyStore(QString service);

    [[nodiscard]] const QString& service() const { return m_service; }

    [[nodiscard]] std::optional<QString> key(APIKeyName name) const override { return value(rawValue(name)); }
    [[nodiscard]] std::optional<QString> inviteCode() const override { return value(inviteCodeAccount); }
    [[nodiscard]] std::optional<QString> sessionToken() const override { return value(sessionTokenAccount); }
    [[nodiscard]] std::optional<QString> value(const QString& account) const;

    /// Stores the trimmed secret, or removes the item when nothing is left of it. On false the old secret stays.
    [[nodiscard]] bool set(const std::optional<QString>& secret, const QString& account) const;
    [[nodiscard]] bool set(const std::optional<QString>& secret, APIKeyName name) const;
    [[nodiscard]] bool setInviteCode(const std::optional<QString>& code) const;
    [[nodiscard]] bool setSessionToken(const std::optional<QString>& token) const;

    struct Imported {
        int keys = 0;
        /// Whether the keyring refused one of them.
        bool refused = false;
    };
    /// Stores every service key that `source` holds, such as those of a ".env" file.
    [[nodiscard]] Imported importKeys(const APIKeyStore& source) const;

    /// Makes reads answer at once from what is known, which is nothing for an account that the keyring has not
    /// answered for: from then on, only `refresh` reads the keyring.
    void answerFromMemory() const;

    /// Reads every account again, and returns why the keyring gave no answer, if it didn't. What it knew of the
    /// accounts that it did not answer for is kept then.
    [[nodiscard]] std::optional<Keyring::KeyringError> refresh() const;

    /// Moves the service keys that we lack out of an earlier version's keyring service.
    void migrateLegacy(const QString& legacyService) const;

private:
    class Cache;

    [[nodiscard]] std::optional<Keyring::KeyringError> fetch(const QString& account) const;

    QString m_service;
    std::shared_ptr<Cache> m_cache;
};

} // namespace tolvane
