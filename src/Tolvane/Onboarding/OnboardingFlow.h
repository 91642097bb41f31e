#pragma once

#include "Tolvane/Onboarding/FirstTest.h"
#include "TolvaneCore/Settings/APIKeyStore.h"

#include <QObject>
#include <QStringList>

#include <map>

namespace tolvane {

class AppState;

/// The first run's steps and what they change: the settings, the keys in the keyring and the dictation engine. The
/// views show it; what the keyring is asked happens off the main thread.
class OnboardingFlow : public QObject {
    Q_OBJECT

public:
    enum Step { welcome, permissions, microphoneAndAccount, firstTest };

    [[nodiscard]] static QStringList standardSteps();

    OnboardingFlow(AppState& state, std::unique_ptr<FirstTest> test, QStringList steps = standardSteps());
    ~OnboardingFlow() override;

    AppState& state;
    FirstTest& test() { return *m_test; }

    /// Rebuilds the dictation engine after keys or settings changed.
    std::function<void()> onRebuild;
    /// Ends onboarding, once Done has marked it as completed.
    std::function<void()> onFinish;

    [[nodiscard]] const QStringList& steps() const { return m_steps; }
    [[nodiscard]] int step() const { return m_step; }
    [[nodiscard]] bool isLastStep() const { return m_step >= m_steps.size() - 1; }

    /// Continue: saves the key drafts when it leaves the account step.
    void goOn();
    void goBack();
    /// Done: marks onboarding as completed and ends it. When that cannot be saved it says so first, and ends at the
    /// next Done, for this run only.
    void finish();
    /// Turns straight to a step, as when the launch finds something missing that one step explains.
    void showStep(Step step);

    /// Whether the account section shows the sign-in form, whose fields then own the Return key.
    [[nodiscard]] bool showsSignInForm() const;

    [[nodiscard]] QString keyDraft(APIKeyName name) const;
    void setKeyDraft(APIKeyName name, const QString& draft);
    /// Stores the drafts that are not empty. A draft of blanks removes the stored key.
    void saveKeys();
    /// What the keyring refused of the last drafts, which stay in their fields.
    [[nodiscard]] const std::optional<QString>& keysProblem() const { return m_keysProblem; }
    /// Why Done left the window open: the settings could not be saved.
    [[nodiscard]] const std::optional<QString>& settingsProblem() const { return m_settingsProblem; }

    [[nodiscard]] const QString& inviteDraft() const { return m_inviteDraft; }
    void setInviteDraft(const QString& draft);
    [[nodiscard]] const std::optional<QString>& inviteProblem() const { return m_inviteProblem; }
    /// Finds an invite code in the draft and stores it.
    void saveInvite();

    /// Stores the four service keys that the file, or failing that ".env.local", or the environment gives.
    void importEnv(const QString& file);

    /// Applies a preview word: the step it names, and the test's sample states.
    void showPreview(const std::optional<QString>& word);

Q_SIGNALS:
    /// Anything the pages show, other than the keyring and the settings, which `state` announces.
    void changed();

private:
    void keysStored();

    std::unique_ptr<FirstTest> m_test;
    const QStringList m_steps;
    int m_step = 0;
    std::map<APIKeyName, QString> m_keyDrafts;
    std::optional<QString> m_keysProblem;
    std::optional<QString> m_settingsProblem;
    QString m_inviteDraft;
    std::optional<QString> m_inviteProblem;
};

/// The name of a service key as its row shows it.
[[nodiscard]] QString keyTitle(APIKeyName name);

} // namespace tolvane
