#include "Tolvane/Onboarding/SignInForm.h"

#include "Tolvane/Design/Kit.h"
#include "Tolvane/State/AppState.h"
#include "TolvanePlatform/Base/Background.h"
#include "support/Base/Testing.h"
#include "support/Desktop/PrivateDesktop.h"
#include "support/Diagnostics/RecordedDiagnostics.h"
#include "support/StandIns/StandIns.h"
#include "support/Widgets/Widgets.h"

namespace tolvane {
namespace {

using namespace testing;

class SignInFormTest : public Test {
protected:
    // The order matters: the keyring runs before the state that reads it, and the first reading is
    // over before the form is made. `useOwnKeys` starts as true so that a successful sign-in can
    // be seen to switch it off.
    SignInFormTest()
    {
        desktop.startKeyring();
        state.emplace();
        EXPECT_TRUE(waitFor([&] { return !state->readingKeys(); }));
        state->editSettings([](TolvaneSettings& settings) { settings.useOwnKeys = true; });
        form.emplace(*state, DiagnosticsScreen::account, [this] { ++signIns; });
        setSkin(&*form, Skin::glass());
        Widgets::show(*form);
    }

    // Runs before the members are destroyed, so background work has ended while the state and the
    // form still exist.
    ~SignInFormTest() override { EXPECT_TRUE(stopBackgroundWork(30s)); }

    [[nodiscard]] QStringList texts()
    {
        processEvents();
        return Widgets::texts(*form);
    }

    // Not working any more is not yet redrawn, so pending events are handled before the caller
    // looks at the texts.
    void awaitAnswer()
    {
        EXPECT_TRUE(waitFor([&] { return !form->isWorking(); }));
        processEvents();
    }

    // The newline sends the form. On return the code field is showing, unless the assertion has
    // already failed the test.
    void askForCode(const QString& email = "ana@example.com")
    {
        Widgets::type(*form, "Email", email + '\n');
        awaitAnswer();
        ASSERT_TRUE(form->isCodeSent()) << form->problem().value_or("").toStdString();
    }

    /// Such as "signin_send ok" or "signin_verify failed signin.wrong_code".
    [[nodiscard]] QStringList actions() const
    {
        // The screen stands between result and code, and the code is left out when there is none:
        // "signin_send ok account", but "signin_verify failed account signin.wrong_code".
        QStringList lines;
        for (const auto& each : diagnostics.actions()) {
            QString line = rawValue(each.action) + ' ' + rawValue(each.result) + ' ' + rawValue(each.screen);
            lines.append(each.code ? line + ' ' + each.code->text() : line);
        }
        return lines;
    }

    PrivateDesktop desktop;
    StandIns services;
    RecordedDiagnostics diagnostics;
    // Optional, so that the constructor can make them late, after the keyring has started. The
    // form is declared after the state it refers to and therefore goes first.
    std::optional<AppState> state;
    std::optional<SignInForm> form;
    int signIns = 0;
};

TEST_F(SignInFormTest, ARightCodeSignsInAndAWrongOneSaysSo)
{
    EXPECT_FALSE(Widgets::find(*form, "Email me a code").isEnabled());
    askForCode();
    EXPECT_THAT(texts(), IsSupersetOf({"We emailed a code to ana@example.com.", "Use another email", "Sign in"}));
    EXPECT_THAT(Widgets::unnamedControls(*form), IsEmpty());
    Widgets::savePicture(*form, "sign-in-code");

    // Everything but digits is dropped while typing: the blank, the hyphen and the letter go, and
    // six digits remain.
    Widgets::type(*form, "Sign-in code", "65 4-32a1");
    EXPECT_EQ(Widgets::find<QLineEdit>(*form, "Sign-in code").text(), "654321");
    Widgets::click(*form, "Sign in");
    awaitAnswer();
    EXPECT_THAT(texts(), Contains("That code isn't right. Check the email and try again."));
    EXPECT_TRUE(form->isCodeSent());
    // A wrong code keeps the user on the code step but empties the field, ready for the next try.
    EXPECT_TRUE(Widgets::find<QLineEdit>(*form, "Sign-in code").text().isEmpty());

    Widgets::type(*form, "Sign-in code", "1234567");
    EXPECT_FALSE(Widgets::find(*form, "Sign in").isEnabled()) << "seven digits are too many";
    Widgets::type(*form, "Sign-in code", QString(AccountStandIn::signInCode) + '\n');
    ASSERT_TRUE(waitFor([&] { return signIns == 1; }));
    EXPECT_EQ(state->keychain->sessionToken(), AccountStandIn::sessionToken);
    EXPECT_FALSE(state->settings().useOwnKeys);
    EXPECT_FALSE(form->problem().has_value());
    EXPECT_EQ(services.account.requests("POST /v1/auth/verify").back().json()[u"device"], "Mac");

    // Two verifications, not three: the seven digits never left the form, as its key was disabled.
    EXPECT_THAT(actions(), ElementsAre("signin_send ok account", "signin_verify failed account signin.wrong_code",
                                       "signin_verify ok account"));
}

TEST_F(SignInFormTest, RefusalsAreShownAndReported)
{
    // Blanks are enough to enable the key, which is disabled for an empty field, but they are
    // refused as an address.
    Widgets::type(*form, "Email", "   ");
    Widgets::click(*form, "Email me a code");
    awaitAnswer();
    EXPECT_THAT(texts(), Contains("That doesn't look like an email address."));
    EXPECT_FALSE(form->isCodeSent());

    askForCode();
    // Going back keeps the address for correction and takes the old refusal away. It adds nothing
    // to the recorded actions.
    Widgets::click(*form, "Use another email");
    EXPECT_FALSE(form->isCodeSent());
    EXPECT_EQ(Widgets::find<QLineEdit>(*form, "Email").text(), "ana@example.com");
    EXPECT_THAT(texts(), Not(Contains("That doesn't look like an email address.")));

    // An account service that does not answer is reported to the user as a missing connection.
    services.account.stop();
    Widgets::type(*form, "Email", "ana@example.com\n");
    awaitAnswer();
    EXPECT_THAT(texts(), Contains("No internet connection."));
    EXPECT_THAT(actions(), ElementsAre("signin_send failed account signin.invalid_email", "signin_send ok account",
                                       "signin_send failed account signin.no_internet"));
}

TEST_F(SignInFormTest, ASessionTheKeyringRefusesStartsOver)
{
    askForCode();
    // Stopped between the two requests: the code itself is right, and what fails is storing the
    // session. The form then goes back to the email step with the address kept, makes no callback
    // and leaves the mode as it was.
    desktop.stopKeyring();
    Widgets::type(*form, "Sign-in code", QString(AccountStandIn::signInCode) + '\n');
    awaitAnswer();
    EXPECT_THAT(texts(), Contains("Couldn't save your sign-in on this computer. Try again."));
    EXPECT_FALSE(form->isCodeSent());
    EXPECT_EQ(Widgets::find<QLineEdit>(*form, "Email").text(), "ana@example.com");
    EXPECT_EQ(signIns, 0);
    EXPECT_TRUE(state->settings().useOwnKeys);
    EXPECT_THAT(actions(), Contains("signin_verify failed account signin.not_saved"));
}

} // namespace
} // namespace tolvane
