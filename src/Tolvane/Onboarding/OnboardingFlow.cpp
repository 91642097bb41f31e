/*
 * Moves through the onboarding steps and carries out what they ask for. Typed keys and the invite
 * code are kept here as drafts, so they outlive a change of step, until they are handed to
 * AppState::changeKeys(). Its completion puts back what the keyring refused and ends in
 * keysStored(), which rebuilds the engine and emits changed(). Saving is therefore still under way
 * when goOn() or saveInvite() returns, and a problem shows up later.
 */
#include "Tolvane/Onboarding/OnboardingFlow.h"

#include "Tolvane/State/AppState.h"
#include "TolvaneCore/Diagnostics/Diagnostics.h"
#include "TolvaneCore/Services/ProxyAccount.h"
#include "TolvaneCore/Settings/EnvKeyStore.h"
#include "TolvaneCore/Storage/Log.h"
#include "TolvaneCore/Text/Whitespace.h"
#include "TolvanePlatform/Base/Localized.h"

#include <algorithm>

namespace tolvane {
namespace {

// Needs at least one name, since takeLast() may not be called on an empty list. Three names read
// "AssemblyAI, Anthropic (Claude) and Groq".
QString refusedKeysText(const std::vector<APIKeyName>& names)
{
    QStringList titles;
    for (const APIKeyName name : names)
        titles.append(keyTitle(name));
    if (titles.size() == 1) {
        return localized("The keyring didn't store the %1 key. It is still typed in under Microphone & account, so "
                         "Continue there can try again.")
            .arg(titles.front());
    }
    const QString last = titles.takeLast();
    return localized("The keyring didn't store the %1 and %2 keys. They are still typed in under Microphone & "
                     "account, so Continue there can try again.")
        .arg(titles.join(", "), last);
}

} // namespace

QString keyTitle(APIKeyName name)
{
    // Without a default case, a compiler can warn when a new key is missing here; until then its
    // raw value is shown.
    switch (name) {
    case APIKeyName::assemblyAI: return "AssemblyAI";
    case APIKeyName::anthropic: return "Anthropic (Claude)";
    case APIKeyName::groq: return "Groq";
    case APIKeyName::soniox: return "Soniox";
    }
    return rawValue(name);
}

QStringList OnboardingFlow::standardSteps()
{
    // The order must match the Step enum, whose values are used as indexes into this list.
    return {localized("Welcome"), localized("Permissions"), localized("Microphone & account"), localized("First test")};
}

OnboardingFlow::OnboardingFlow(AppState& state, std::unique_ptr<FirstTest> test, QStringList steps)
    : state(state), m_test(std::move(test)), m_steps(std::move(steps))
{}

OnboardingFlow::~OnboardingFlow() = default;

void OnboardingFlow::goOn()
{
    if (isLastStep())
        return;
    // The step advances without waiting for the keyring. If it refuses a key, keysProblem() says
    // so on whatever step shows by then.
    if (m_step == microphoneAndAccount)
        saveKeys();
    ++m_step;
    Log::app.info("Onboarding step %1", m_step + 1);
    Q_EMIT changed();
}

void OnboardingFlow::goBack()
{
    if (m_step == 0)
        return;
    --m_step;
    Log::app.info("Onboarding step %1", m_step + 1);
    Q_EMIT changed();
}

void OnboardingFlow::finish()
{
    const bool saved = state.editSettings([](TolvaneSettings& settings) { settings.onboardingCompleted = true; });
    // The first failure only explains itself and returns. The problem then stays set, so the next
    // press of Done passes this test and ends onboarding even if saving fails again.
    if (!saved && !m_settingsProblem) {
        m_settingsProblem = localized("The settings couldn't be saved, so Tolvane asks all this again the next time it "
                                      "starts. Press Done to go on.");
        Q_EMIT changed();
        return;
    }
    if (onFinish)
        onFinish();
}

void OnboardingFlow::showStep(Step step)
{
    // A flow with fewer steps shows its last one instead: with two steps, firstTest (3) becomes 1.
    // There must be at least one step, or the upper bound falls below the lower.
    m_step = std::clamp(static_cast<int>(step), 0, static_cast<int>(m_steps.size()) - 1);
    Log::app.info("Onboarding step %1", m_step + 1);
    Q_EMIT changed();
}

bool OnboardingFlow::showsSignInForm() const
{
    return m_step == microphoneAndAccount && !state.settings().useOwnKeys && !state.keychain->sessionToken() &&
           !state.keychain->inviteCode();
}

QString OnboardingFlow::keyDraft(APIKeyName name) const
{
    const auto draft = m_keyDrafts.find(name);
    return draft == m_keyDrafts.end() ? QString() : draft->second;
}

void OnboardingFlow::setKeyDraft(APIKeyName name, const QString& draft)
{
    m_keyDrafts[name] = draft;
}

void OnboardingFlow::saveKeys()
{
    std::map<APIKeyName, QString> drafts;
    for (const auto& [name, draft] : m_keyDrafts) {
        // An empty draft means the field was left alone, so its stored key is kept. A draft of
        // blanks is not empty and goes through.
        if (!draft.isEmpty())
            drafts.emplace(name, draft);
    }
    // Cleared before the keyring answers, so that a second Continue doesn't store the same drafts
    // again and anything found here later was typed in the meantime.
    m_keyDrafts.clear();

    // Shared because the store step fills the list and the completion reads it, both after this
    // method has returned.
    auto refused = std::make_shared<std::vector<APIKeyName>>();
    const auto store = [drafts, refused](const KeychainKeyStore& keys) {
        for (const auto& [name, draft] : drafts) {
            if (!keys.set(draft, name))
                refused->push_back(name);
        }
        return refused->empty();
    };
    state.changeKeys(store, this, [this, drafts, refused](bool) {
        // A key that was not stored must not vanish with its draft: it goes back into its field, unless the user
        // has typed another there meanwhile.
        for (const APIKeyName name : *refused) {
            if (keyDraft(name).isEmpty())
                m_keyDrafts[name] = drafts.at(name);
        }
        // A save without refusals also clears the message of an earlier one.
        m_keysProblem = refused->empty() ? std::nullopt : std::optional(refusedKeysText(*refused));
        keysStored();
    });
}

void OnboardingFlow::setInviteDraft(const QString& draft)
{
    m_inviteDraft = draft;
}

void OnboardingFlow::saveInvite()
{
    const auto code = ProxyAccount::inviteCode(m_inviteDraft);
    if (!code) {
        Diagnostics::shared().problem({DiagnosticsCodeName::signinBadInvite}, DiagnosticsScreen::onboarding);
        m_inviteProblem = localized("That isn't an invite code. It looks like QX-XXXX-XXXX-XXXX-XXXX.");
        Q_EMIT changed();
        return;
    }
    m_inviteProblem.reset();
    // The field empties at once, and the typed text is kept aside in case the keyring refuses the
    // code.
    const QString typed = std::exchange(m_inviteDraft, {});
    Q_EMIT changed();
    state.changeKeys([code](const KeychainKeyStore& keys) { return keys.setInviteCode(code); }, this,
                     [this, typed](bool stored) {
                         if (!stored) {
                             // The old text returns only to an empty field, so a code typed while
                             // the keyring was busy is not overwritten.
                             if (m_inviteDraft.isEmpty())
                                 m_inviteDraft = typed;
                             m_inviteProblem = localized("The keyring didn't store the invite code. Try Save again.");
                         }
                         keysStored();
                     });
}

void OnboardingFlow::importEnv(const QString& file)
{
    // The file is loaded inside the task, so reading it happens along with the keyring work and
    // not in this call.
    const auto import = [file](const KeychainKeyStore& keys) {
        return !keys.importKeys(EnvKeyStore::load(file)).refused;
    };
    state.changeKeys(import, this, [this](bool) { keysStored(); });
}

// Runs after refusals too, because other keys of the same batch may have been stored. The engine
// is rebuilt first, so that what follows meets the new keys.
void OnboardingFlow::keysStored()
{
    if (onRebuild)
        onRebuild();
    state.runFinalTranscripts(false);
    Q_EMIT changed();
}

void OnboardingFlow::showPreview(const std::optional<QString>& word)
{
    if (!word)
        return;
    static const std::map<QString, int> steps{
        {"welcome", welcome}, {"permissions", permissions}, {"account", microphoneAndAccount}};
    const auto named = steps.find(*word);
    // A word that names no step falls to the first test, which is how "testing" and "result" reach
    // the page whose sample states they fill in.
    m_step = named == steps.end() ? firstTest : named->second;
    if (*word == "testing")
        m_test->showRecordingSample();
    else if (*word == "result")
        m_test->showResultSample();
    Q_EMIT changed();
}

} // namespace tolvane
