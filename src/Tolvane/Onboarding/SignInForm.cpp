/*
 * Signs in by e-mail through a single text field that serves two stages, told apart by m_codeSent:
 * first it edits the address, then the code. The go method starts whichever request is due in the
 * background and sets m_working, which holds back a second one until the first has ended. A
 * verified code yields a token, which signedIn passes to the app state for storing; only once it
 * is stored does m_onSignedIn run. Labels, button and problem line are derived from these fields
 * in refresh, so it has to follow a change to them.
 */
#include "Tolvane/Onboarding/SignInForm.h"

#include "Tolvane/Design/Kit.h"
#include "Tolvane/State/AppState.h"
#include "TolvaneCore/Diagnostics/ActionTimer.h"
#include "TolvaneCore/Services/AccountClient.h"
#include "TolvaneCore/Services/ProxyAccount.h"
#include "TolvaneCore/Storage/Log.h"
#include "TolvanePlatform/Base/Background.h"

namespace tolvane {
namespace {

constexpr int codeLength = 6;
constexpr int fieldWidth = 240;
/// The word by which the account service knows the desktop application among the user's devices. It is part of
/// what the service speaks, like the keyring's service name, so it is the same on every desktop.
constexpr auto deviceName = "Mac";

// Keeps only the digits 0 to 9, so "12 34-56" becomes "123456". QChar::isDigit would also let
// through the digits of other scripts.
QString asciiDigits(const QString& text)
{
    QString digits;
    for (const QChar character : text) {
        if (character >= u'0' && character <= u'9')
            digits.append(character);
    }
    return digits;
}

} // namespace

SignInForm::SignInForm(AppState& state, DiagnosticsScreen screen, std::function<void()> onSignedIn)
    : m_state(state), m_screen(screen), m_onSignedIn(std::move(onSignedIn)),
      m_field(new TextField(localized("Email"), "name@example.com")),
      m_go(new Button(localized("Email me a code"), ButtonStyle::ink, [this] { go(); })),
      m_sentTo(new Label({}, Fonts::system(12), Tone::muted)),
      m_problemLine(new Label({}, Fonts::system(12), Tone::error))
{
    m_field->setFont(Fonts::monospaced(13));
    m_field->setMaximumWidth(fieldWidth);
    m_field->setMinimumWidth(fieldWidth);
    // Qt sends textEdited for the user's edits but not for setText, unlike textChanged, so text
    // set by code is not taken for typing.
    connect(m_field, &QLineEdit::textEdited, this, &SignInForm::edited);
    connect(m_field, &QLineEdit::returnPressed, this, &SignInForm::go);

    auto* another = new Button(localized("Use another email"), ButtonStyle::link, [this] { useAnotherEmail(); });
    another->setFont(Fonts::system(12));
    m_sentRow = boxed(hstack({m_sentTo, another, Stretch{}}, 10));

    setLayout(vstack({hstack({m_field, m_go, Stretch{}}, 10), m_sentRow, m_problemLine}, 8));
    setFocusProxy(m_field);
    refresh();
}

bool SignInForm::canGo() const
{
    if (m_working)
        return false;
    // A code must have exactly six digits, while an address only has to be non-empty; its form is
    // not checked here.
    return m_codeSent ? m_code.size() == codeLength : !m_email.isEmpty();
}

void SignInForm::edited(const QString& text)
{
    if (!m_codeSent) {
        m_email = text;
    } else {
        // The filtered text goes back into the field, so a pasted "123 456" shows as "123456".
        // Extra digits are kept, and seven of them leave the button disabled.
        m_code = asciiDigits(text);
        m_field->showText(m_code);
    }
    refresh();
}

void SignInForm::go()
{
    // Return in the field comes here without passing through the button, so a disabled button
    // alone would not stop a second request.
    if (!canGo())
        return;
    // Set before refresh, which then disables the button for as long as the request runs.
    m_working = true;
    refresh();
    if (m_codeSent)
        verify(m_email, m_code);
    else
        requestCode(m_email);
}

void SignInForm::requestCode(const QString& email)
{
    const auto action = ActionTimer::shared().start(DiagnosticsAction::signInSend, m_screen);
    // The address is captured by value, because the request runs in the background and must not
    // read the form's fields or a reference to them.
    const auto request = [email](const std::stop_token& stop) {
        AccountClient(ProxyAccount::defaultBaseURL()).start(email, AccountClient::appLanguage(), stop);
    };
    runInBackground(this, request, [this, action](const Result<void>& result) {
        if (result.error())
            return failed(result.error(), action);
        ActionTimer::shared().finish(action, DiagnosticsResult::ok);
        Log::app.info("Sign-in code sent");
        m_problem.reset();
        m_codeSent = true;
        m_working = false;
        // The code is empty at this point, since each return to the address stage clears it; this
        // replaces the address in the field with nothing, ready for typing.
        m_field->showText(m_code);
        refresh();
        m_field->setFocus();
    });
}

void SignInForm::verify(const QString& email, const QString& code)
{
    const auto action = ActionTimer::shared().start(DiagnosticsAction::signInVerify, m_screen);
    const auto request = [email, code](const std::stop_token& stop) {
        return AccountClient(ProxyAccount::defaultBaseURL()).verify(email, code, deviceName, stop);
    };
    runInBackground(this, request, [this, action](Result<QString> result) {
        if (result.error())
            return failed(result.error(), action);
        // The timed action is passed on unfinished: signing in counts as done only when the
        // session has been stored.
        signedIn(result.take(), action);
    });
}

void SignInForm::signedIn(const QString& token, std::optional<DiagnosticsActionToken> action)
{
    m_state.saveSession(token, this, [this, action](bool stored) {
        if (stored) {
            ActionTimer::shared().finish(action, DiagnosticsResult::ok);
            m_problem.reset();
            // Calling an empty std::function throws, so the form can also be made without a
            // follow-up.
            if (m_onSignedIn)
                m_onSignedIn();
        } else {
            ActionTimer::shared().finish(action, DiagnosticsResult::failed,
                                         DiagnosticsCode{DiagnosticsCodeName::signinNotSaved});
            Log::app.error("Sign-in failed: the keyring did not store the session");
            m_problem = localized("Couldn't save your sign-in on this computer. Try again.");
            // The form returns to the address stage with the address still filled in, so trying
            // again means asking for a new code.
            m_code.clear();
            m_codeSent = false;
            m_field->showText(m_email);
        }
        // Cleared only now, so the form stays busy through the storing as well as the request.
        m_working = false;
        refresh();
        if (stored)
            Log::app.info("Signed in");
    });
}

void SignInForm::failed(const std::exception_ptr& error, std::optional<DiagnosticsActionToken> action)
{
    const auto outcome = DiagnosticsCode::outcome(error);
    ActionTimer::shared().finish(action, outcome.result, outcome.code);
    // An outcome without a code is not logged, but the user still gets the description below.
    if (outcome.code)
        Log::app.error("Sign-in failed: %1", outcome.code->text());
    m_problem = describe(error);
    // Both requests end here on an error. A refused code is wiped but the form stays at the code
    // stage, so another can be typed at once; a failed request for a code leaves the address as it
    // was.
    if (m_codeSent) {
        m_code.clear();
        m_field->showText(m_code);
    }
    m_working = false;
    refresh();
}

void SignInForm::useAnotherEmail()
{
    m_codeSent = false;
    m_code.clear();
    m_problem.reset();
    // The old address is put back rather than cleared, so a typing mistake can be corrected in
    // place.
    m_field->showText(m_email);
    refresh();
}

void SignInForm::refresh()
{
    m_field->setAccessibleName(m_codeSent ? localized("Sign-in code") : localized("Email"));
    m_field->setPlaceholderText(m_codeSent ? "000000" : "name@example.com");
    m_go->setText(m_codeSent ? localized("Sign in") : localized("Email me a code"));
    m_go->setEnabled(canGo());
    m_sentTo->setText(localized("We emailed a code to %1.").arg(m_email));
    m_sentRow->setVisible(m_codeSent);
    m_problemLine->setTextOrHide(m_problem.value_or(QString()));
}

} // namespace tolvane
