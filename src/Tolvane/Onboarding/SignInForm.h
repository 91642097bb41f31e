#pragma once

#include "TolvaneCore/Diagnostics/ActionTimer.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace tolvane {

class AppState;
class Button;
class Label;
class TextField;

/// Signs in to the account service with a code that it e-mails: first the address, then the code. A verified code's
/// session is stored through `AppState::saveSession`, and then `onSignedIn` runs. Both requests are timed actions
/// reported under `screen`.
class SignInForm : public QWidget {
    Q_OBJECT

public:
    SignInForm(AppState& state, DiagnosticsScreen screen, std::function<void()> onSignedIn);

    [[nodiscard]] bool isCodeSent() const { return m_codeSent; }
    [[nodiscard]] bool isWorking() const { return m_working; }
    [[nodiscard]] const std::optional<QString>& problem() const { return m_problem; }

    /// Asks for a code or signs in, whichever is due; the button and Return in the field.
    void go();
    /// Back to the address, with the code and the problem gone.
    void useAnotherEmail();

private:
    [[nodiscard]] bool canGo() const;
    void edited(const QString& text);
    void requestCode(const QString& email);
    void verify(const QString& email, const QString& code);
    void signedIn(const QString& token, std::optional<DiagnosticsActionToken> action);
    void failed(const std::exception_ptr& error, std::optional<DiagnosticsActionToken> action);
    void refresh();

    AppState& m_state;
    const DiagnosticsScreen m_screen;
    const std::function<void()> m_onSignedIn;

    QString m_email;
    QString m_code;
    bool m_codeSent = false;
    bool m_working = false;
    std::optional<QString> m_problem;

    TextField* m_field;
    Button* m_go;
    QWidget* m_sentRow;
    Label* m_sentTo;
    Label* m_problemLine;
};

} // namespace tolvane
