#pragma once

#include "TolvaneCore/Audio/AudioDevices.h"
#include "TolvaneCore/Settings/APIKeyStore.h"

#include <QWidget>

namespace tolvane {

class Button;
class LED;
class Label;
class OnboardingFlow;
class Picker;
class SecureField;
class SignInForm;
class TextField;

/// The third step: the microphone, then either the user's own service keys or the account.
class AccountPage : public QWidget {
    Q_OBJECT

public:
    /// `devices` are the microphones offered, read once for the life of the page.
    AccountPage(OnboardingFlow& flow, std::vector<InputDevice> devices);

protected:
    bool event(QEvent* event) override;

private:
    struct KeyRow {
        APIKeyName name;
        SecureField* field;
        LED* lamp;
    };

    [[nodiscard]] QWidget* makeMicrophoneSection();
    [[nodiscard]] QWidget* makeKeysSection();
    [[nodiscard]] QWidget* makeAccountSection();
    void importEnv();
    void refresh();

    OnboardingFlow& m_flow;
    const std::vector<InputDevice> m_devices;
    Picker* m_microphone = nullptr;
    QWidget* m_keys = nullptr;
    std::vector<KeyRow> m_keyRows;
    QWidget* m_account = nullptr;
    QWidget* m_signedIn = nullptr;
    LED* m_signedInLamp = nullptr;
    QWidget* m_signIn = nullptr;
    SignInForm* m_form = nullptr;
    TextField* m_invite = nullptr;
    Button* m_saveInvite = nullptr;
    Label* m_inviteProblem = nullptr;
};

} // namespace tolvane
