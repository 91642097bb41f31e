// The part of AppState that deals with the keyring and the account.

#include "Tolvane/State/AppState.h"
#include "Tolvane/State/PreviewData.h"
#include "TolvaneCore/Dictation/TolvaneFactory.h"
#include "TolvaneCore/Services/AccountClient.h"
#include "TolvaneCore/Services/ServiceAddresses.h"
#include "TolvaneCore/Storage/Log.h"
#include "TolvanePlatform/Base/Background.h"
#include "TolvanePlatform/Base/Localized.h"

namespace tolvane {
namespace {

constexpr auto formerKeychainService = "com.zarn.mac";

bool hasCredential(const APIKeyStore& keys)
{
    return keys.sessionToken() || keys.inviteCode();
}

void deleteAccountAndCredentials(const QUrl& service, const KeychainKeyStore& keys, const std::stop_token& stop)
{
    const auto token = keys.sessionToken();
    if (!token)
        throw AccountError(AccountError::Kind::signedOut);
    try {
        AccountClient(service).deleteAccount(*token, stop);
    } catch (const SignInError& error) {
        if (error.kind() != SignInError::Kind::sessionEnded)
            throw;
    }
    const bool tokenRemoved = keys.setSessionToken(std::nullopt);
    if (!keys.setInviteCode(std::nullopt) || !tokenRemoved)
        throw Error(localized("The account was deleted, but its sign-in could not be removed from the keyring."));
}

} // namespace

void AppState::whenKeysRead(QObject* receiver, std::function<void()> action)
{
    if (!m_readingKeys) {
        action();
        return;
    }
    m_waitingForKeys.emplace_back(receiver, std::move(action));
}

QString AppState::keyringUnansweredText(const Keyring::KeyringError& unanswered)
{
    return unanswered.kind() == Keyring::KeyringError::Kind::refused
               ? localized("The keyring is still locked, so no key could be read. Unlock it and try again.")
               : localized("The keyring didn't answer, so no key could be read. Try again once it runs.");
}

void AppState::needKeys()
{
    if (m_keyringUnanswered && !m_readingKeys)
        readKeys();
}

bool AppState::needsAccountSetup() const
{
    return m_settings.useOwnKeys ? !missingRequiredKeys().empty() : !hasCredential(*keychain);
}

std::vector<APIKeyName> AppState::missingRequiredKeys() const
{
    std::vector names{APIKeyName::assemblyAI, APIKeyName::anthropic, APIKeyName::groq};
    std::erase_if(names, [this](APIKeyName name) { return keychain->key(name).has_value(); });
    return names;
}

void AppState::changeKeys(std::function<bool(const KeychainKeyStore&)> change, QObject* receiver,
                          std::function<void(bool)> done)
{
    runInBackground(
        this, [keys = keychain, change = std::move(change)](const std::stop_token&) { return change(*keys); },
        [this, alive = QPointer(receiver), done = std::move(done)](Result<bool> result) {
            const bool changed = !result.error() && result.take();
            announceKeys();
            // The keyring answers now, so it may for the keys that it did not answer for before. One that refused
            // is not asked again at once, which could be another prompt.
            if (changed)
                needKeys();
            if (alive && done)
                done(changed);
        });
}

void AppState::saveSession(const QString& token, QObject* receiver, std::function<void(bool)> done)
{
    const auto store = [token](const KeychainKeyStore& keys) {
        if (!keys.setSessionToken(token))
            return false;
        // A code that stays behind is never used: the token comes first.
        std::ignore = keys.setInviteCode(std::nullopt);
        return true;
    };
    changeKeys(store, this, [this, alive = QPointer(receiver), done = std::move(done)](bool stored) {
        if (stored) {
            editSettings([](TolvaneSettings& settings) { settings.chooseAccountMode(false); });
            runFinalTranscripts(false);
        }
        if (alive)
            done(stored);
    });
}

void AppState::deleteAccount(QObject* receiver, std::function<void(const std::exception_ptr&)> done)
{
    runInBackground(
        this,
        [service = accountBaseURL(), keys = keychain](const std::stop_token& stop) {
            deleteAccountAndCredentials(service, *keys, stop);
        },
        [this, alive = QPointer(receiver), done = std::move(done)](const Result<void>& result) {
            announceKeys();
            if (alive)
                done(result.error());
        });
}

QUrl AppState::accountBaseURL() const
{
    const auto account = TolvaneFactory::account(m_settings, *keychain);
    return account ? account->baseURL : ProxyAccount::defaultBaseURL();
}

void AppState::readKeys()
{
    m_readingKeys = true;
    // Reads stop once one has answered, so the legacy keys are moved at most once in a run.
    const auto read = [keys = keychain, migrates = !PreviewData::requested()](const std::stop_token&) {
        auto unanswered = keys->refresh();
        if (!unanswered && migrates)
            keys->migrateLegacy(formerKeychainService);
        return unanswered;
    };
    runInBackground(this, read, [this](Result<std::optional<Keyring::KeyringError>> result) {
        using Kind = Keyring::KeyringError::Kind;
        keysRead(result.error() ? Keyring::KeyringError(Kind::unanswered, describe(result.error())) : result.take());
    });
}

void AppState::keysRead(std::optional<Keyring::KeyringError> unanswered)
{
    m_readingKeys = false;
    m_keyringUnanswered = std::move(unanswered);
    if (m_keyringUnanswered)
        Log::app.error("The keyring gave no answer, so the keys are unknown: %1", m_keyringUnanswered->description());
    else if (!m_settings.accountModeChosen)
        chooseAccountMode();
    announceKeys();
    // Let go of each once it has run, with all that it holds: a take that waits for the keys holds its run.
    for (const auto& [receiver, action] : std::exchange(m_waitingForKeys, {})) {
        if (receiver)
            action();
    }
    // Those that waited for a key.
    if (!m_keyringUnanswered)
        runFinalTranscripts(false);
}

void AppState::chooseAccountMode()
{
    // Without an account service to sign in to, the user's own keys are the only way that can work.
    const bool hasService = ServiceAddresses::current().namesAccountService ||
                            (!m_settings.proxyURL.isEmpty() && TolvaneFactory::accountBaseURL(m_settings));
    const bool ownKeys = !hasCredential(*keychain) && (!hasService || missingRequiredKeys().empty());
    editSettings([&](TolvaneSettings& settings) { settings.chooseAccountMode(ownKeys); });
}

void AppState::announceKeys()
{
    Q_EMIT settingsChanged();
    Q_EMIT keysChanged();
}

} // namespace tolvane
