/*
 * Keeps secrets in the keyring under one service name, with a cache in front of it. `value` asks
 * the keyring only for an account that the cache does not hold, `set` changes the keyring first
 * and the cache after it, and `refresh` reads the accounts again until one fails. After
 * `answerFromMemory` a cache miss simply counts as absent, so a `refresh` should have filled the
 * cache for `value` to find what is stored.
 */
#include "TolvaneCore/Settings/KeychainKeyStore.h"

#include "TolvaneCore/Storage/Log.h"
#include "TolvaneCore/Text/Unicode.h"
#include "TolvaneCore/Text/Whitespace.h"

#include <atomic>
#include <map>
#include <mutex>

namespace tolvane {
namespace {

QStringList allAccounts()
{
    // `refresh` follows this order and stops at the first failure, so the invite code and the
    // session token are read ahead of the services' keys.
    QStringList accounts{inviteCodeAccount, sessionTokenAccount};
    for (const APIKeyName name : allCases<APIKeyName>())
        accounts.append(rawValue(name));
    return accounts;
}

} // namespace

/// The last known secret of each account; empty for one that has none, and missing for one that the keyring has not
/// answered for.
class KeychainKeyStore::Cache {
public:
    /// Held across a keyring call and the update that follows it, so that a slow read cannot undo a write.
    [[nodiscard]] std::unique_lock<std::mutex> takeTurn() { return std::unique_lock(m_turn); }

    [[nodiscard]] std::optional<QString> find(const QString& account) const
    {
        const std::scoped_lock lock(m_mutex);
        const auto entry = m_secrets.find(account);
        return entry == m_secrets.end() ? std::nullopt : std::optional(entry->second);
    }

    void store(const QString& account, const QString& secret)
    {
        const std::scoped_lock lock(m_mutex);
        m_secrets[account] = secret;
    }

    [[nodiscard]] bool readsOnMiss() const { return m_readsOnMiss; }
    void stopReadingOnMiss() { m_readsOnMiss = false; }

private:
    // Held during keyring calls, which may be slow, while `m_mutex` covers just one access to the
    // map. A `find` thus does not wait for the keyring. The turn is taken first and `m_mutex`
    // within it, never the other way round.
    std::mutex m_turn;
    mutable std::mutex m_mutex;
    std::map<QString, QString> m_secrets;
    // Atomic because it is read and changed without either lock.
    std::atomic<bool> m_readsOnMiss = true;
};

KeychainKeyStore::KeychainKeyStore(QString service) : m_service(std::move(service)), m_cache(std::make_shared<Cache>())
{}

std::optional<QString> KeychainKeyStore::value(const QString& account) const
{
    // A failed read leaves the account missing, so the next call asks again. A secret found to be
    // absent is cached as empty and not asked for twice.
    if (!m_cache->find(account) && m_cache->readsOnMiss())
        std::ignore = fetch(account);
    const QString secret = m_cache->find(account).value_or(QString());
    return secret.isEmpty() ? std::nullopt : std::optional(secret);
}

bool KeychainKeyStore::set(const std::optional<QString>& secret, const QString& account) const
{
    // Blank text trims to nothing and so removes the item, just as a missing secret does.
    const QString trimmed = Text::trimmed(secret.value_or(QString()));
    const auto turn = m_cache->takeTurn();
    try {
        if (trimmed.isEmpty())
            Keyring::remove({m_service, account});
        else
            Keyring::write({m_service, account}, trimmed.toUtf8());
    } catch (const Keyring::KeyringError& error) {
        Log::app.error("The keyring did not take the change to %1: %2", account, error.description());
        return false;
    }
    // Reached only once the keyring has taken the change; after a failure the cache keeps what it
    // had. The turn is still held, so a `fetch` on another thread cannot put an older secret over
    // this one.
    m_cache->store(account, trimmed);
    return true;
}

bool KeychainKeyStore::set(const std::optional<QString>& secret, APIKeyName name) const
{
    return set(secret, rawValue(name));
}

KeychainKeyStore::Imported KeychainKeyStore::importKeys(const APIKeyStore& source) const
{
    Imported imported;
    for (const APIKeyName name : allCases<APIKeyName>()) {
        // Only the services' keys are carried over, not the source's invite code or session token.
        // A refused key does not stop the others.
        if (const auto key = source.key(name)) {
            if (set(key, name))
                ++imported.keys;
            else
                imported.refused = true;
        }
    }
    return imported;
}

bool KeychainKeyStore::setInviteCode(const std::optional<QString>& code) const
{
    return set(code, inviteCodeAccount);
}

bool KeychainKeyStore::setSessionToken(const std::optional<QString>& token) const
{
    return set(token, sessionTokenAccount);
}

void KeychainKeyStore::answerFromMemory() const
{
    // `refresh` is not affected: it calls `fetch` directly and still reaches the keyring.
    m_cache->stopReadingOnMiss();
}

std::optional<Keyring::KeyringError> KeychainKeyStore::refresh() const
{
    for (const QString& account : allAccounts()) {
        // The rest are not asked for: each would be another prompt or time-out.
        if (auto unanswered = fetch(account))
            return unanswered;
    }
    return std::nullopt;
}

void KeychainKeyStore::migrateLegacy(const QString& legacyService) const
{
    const KeychainKeyStore legacy(legacyService);
    for (const APIKeyName name : allCases<APIKeyName>()) {
        // A key already held here wins, and its legacy item stays untouched. Otherwise the old
        // item is removed only after `set` has stored the new one, so a refused write loses
        // nothing.
        if (key(name))
            continue;
        // An item that cannot be removed does no harm: the next start finds our own and skips it.
        if (const auto secret = legacy.key(name); secret && set(secret, name))
            std::ignore = legacy.set(std::nullopt, name);
    }
}

std::optional<Keyring::KeyringError> KeychainKeyStore::fetch(const QString& account) const
{
    const auto turn = m_cache->takeTurn();
    try {
        const QByteArray bytes = Keyring::read({m_service, account}).value_or(QByteArray());
        // An account without an item is stored as an empty string, which marks it as known to have
        // no secret. On an error nothing is stored, and an earlier secret stays in the cache.
        m_cache->store(account, Text::fromUtf8(bytes).value_or(QString()));
        return std::nullopt;
    } catch (const Keyring::KeyringError& error) {
        return error;
    }
}

} // namespace tolvane
