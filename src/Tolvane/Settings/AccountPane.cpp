/*
 * Shows either the ways to sign in or the account's state, and turns the buttons of both into
 * keyring changes, settings changes and calls to the account service. What is visible is worked
 * out anew in showAccount, which runs on changes of the usage, the keys or the settings, so the
 * handlers change the state and leave the status texts to it. Keyring changes go through
 * AppState::changeKeys, and what depends on them waits for its callback. Checkout and portal share
 * openPage, which fetches the address in the background before the browser opens.
 */
#include "Tolvane/Settings/AccountPane.h"

#include "Tolvane/Onboarding/SignInForm.h"
#include "Tolvane/State/AccountUsageModel.h"
#include "TolvaneCore/Diagnostics/Diagnostics.h"
#include "TolvaneCore/Services/AccountClient.h"
#include "TolvaneCore/Services/ProxyAccount.h"
#include "TolvaneCore/Text/Numbers.h"
#include "TolvanePlatform/Base/Background.h"
#include "TolvanePlatform/Base/Error.h"

#include <QDesktopServices>
#include <QGuiApplication>

namespace tolvane {
namespace {

QString dollars(double amount)
{
    return u'$' + Numbers::fixed(amount, 2);
}

/// The service names the month as 2026-03; the pane as March 2026, in the user's language.
QString monthName(const QString& month)
{
    // The missing day is taken as the first, so "2026-03" becomes 1 March 2026, which is enough
    // for the format. Text that isn't such a month is shown as it came.
    const QDate first = QDate::fromString(month, "yyyy-MM");
    return first.isValid() ? QLocale().toString(first, "MMMM yyyy") : month;
}

QString usageLine(const ProxyAccount::Usage& usage)
{
    // One call of arg fills all three places at once, so a percent sign within an inserted text
    // isn't taken for a place of its own.
    QString line =
        localized("%1 of %2 used in %3").arg(dollars(usage.usedUSD), dollars(usage.capUSD), monthName(usage.month));
    // Without a meeting time the line simply ends after the month.
    if (const auto meetings = usage.meetingTimeUsedText())
        line += localized(" · meetings: %1").arg(*meetings);
    return line;
}

} // namespace

AccountPane::AccountPane(AppState& state)
    : InstrumentSection("b", localized("account")), m_state(state), m_problem(problemLine())
{
    // Both groups are built once and kept; showAccount only hides one of them. Building them also
    // sets the labels and buttons that showAccount writes to, so both calls must come before the
    // first showAccount below.
    m_signedOut = signedOutRows();
    m_signedIn = signedInRows();
    body()->addWidget(m_signedOut);
    body()->addWidget(m_signedIn);
    body()->addWidget(m_problem);

    connect(&state.accountUsage(), &AccountUsageModel::changed, this, &AccountPane::showAccount);
    connect(&state, &AppState::keysChanged, this, &AccountPane::showAccount);
    connect(&state, &AppState::settingsChanged, this, &AccountPane::showAccount);
    // A checkout or a change in the portal is finished in the browser, so coming back to the
    // application is a moment when the plan may differ. A hidden pane skips this, as showEvent
    // refreshes when it appears.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState active) {
        if (active == Qt::ApplicationActive && isVisible())
            m_state.accountUsage().refresh(true);
    });
    showAccount();
}

void AccountPane::showEvent(QShowEvent* event)
{
    InstrumentSection::showEvent(event);
    m_state.accountUsage().refresh(true);
}

QWidget* AccountPane::signedOutRows()
{
    // Both ways of signing in end in the same refresh: the form through this callback, the invite
    // code once the keyring has taken it.
    auto* form = new SignInForm(m_state, DiagnosticsScreen::account, [this] { m_state.accountUsage().refresh(true); });
    m_invite = new TextField(localized("Invite code"), "QX-XXXX-XXXX-XXXX-XXXX");
    m_invite->setMinimumWidth(240);
    auto* use = new Button(localized("Use code"), ButtonStyle::standard, [this] { useInviteCode(); });
    connect(m_invite, &QLineEdit::returnPressed, this, &AccountPane::useInviteCode);
    return boxed(
        vstack({new InstrumentRow(
                    localized("Sign in"), form,
                    {.hint = localized("With the code that we email you."), .showDivider = true, .stacked = true}),
                new InstrumentRow(localized("Invite code"), hstack({m_invite, use}, 8),
                                  {.hint = localized("Paste the code, or the whole message it came in.")})},
               0));
}

QWidget* AccountPane::signedInRows()
{
    m_status = (new Label({}, Fonts::system(14, QFont::DemiBold)))->setLineLimit(2);
    m_usage = new Label({}, Fonts::system(12), Tone::muted);
    m_mode = new Label({}, Fonts::system(12), Tone::muted);
    // The first text of each pair is what selection() gives and subscribe() sends to the service;
    // only the second is translated for the user.
    m_plan = new SegmentedPicker(
        localized("Plan"), {{"dictation", localized("Dictation")}, {"meetings", localized("Meetings")}}, "dictation");
    m_interval = new SegmentedPicker(localized("Billing"),
                                     {{"month", localized("Monthly")}, {"year", localized("Yearly")}}, "month");
    auto* subscribe = new Button(localized("Subscribe"), ButtonStyle::ink, [this] { this->subscribe(); });
    auto* manage =
        new Button(localized("Manage subscription"), ButtonStyle::standard, [this] { manageSubscription(); });
    auto* signOut = new Button(localized("Sign out"), ButtonStyle::standard, [this] { this->signOut(); });
    auto* remove = new Button(localized("Delete account…"), ButtonStyle::destructive, [this] { confirmDelete(); });
    // Kept in members because showAccount shows and hides them by themselves. m_manage is the
    // whole row, while m_delete is only the button, so that "Sign out" beside it stays.
    m_manage = new InstrumentRow(
        localized("Subscription"), manage,
        {.hint = localized("Change the plan, the card or the invoices in the browser."), .showDivider = true});
    m_delete = remove;
    return boxed(
        vstack({new InstrumentRow(localized("Status"), boxed(vstack({m_status, m_usage, m_mode}, 2)),
                                  {.showDivider = true, .stacked = true}),
                new InstrumentRow(localized("Subscribe"), hstack({m_plan, m_interval, subscribe}, 8),
                                  {.hint = localized("Opens the checkout in the browser."), .showDivider = true}),
                m_manage, new InstrumentRow(localized("Sign out of this computer"), hstack({signOut, remove}, 8))},
               0));
}

void AccountPane::useInviteCode()
{
    // The whole text is searched, since a pasted message is allowed too. When no code comes out of
    // it, nothing is stored and the text stays in the field.
    const auto code = ProxyAccount::inviteCode(m_invite->text());
    if (!code) {
        Diagnostics::shared().problem({DiagnosticsCode::Name::signinBadInvite}, DiagnosticsScreen::account);
        m_problem->setTextOrHide(localized("That doesn't look like an invite code."));
        return;
    }
    const auto store = [code](const KeychainKeyStore& keys) { return keys.setInviteCode(*code); };
    m_state.changeKeys(store, this, [this](bool stored) {
        if (!stored) {
            m_problem->setTextOrHide(localized("The keyring didn't take the code, so it isn't saved."));
            return;
        }
        // From here on the keyring holds the code. The field is emptied only now, so a refused
        // code can be tried again without pasting it anew.
        m_invite->clear();
        // False means not using one's own keys, as KeysPane passes `mode == ownKeys` here. It
        // makes the new code count even if own keys were in use before.
        changeSettings(m_state, m_problem, [](TolvaneSettings& settings) { settings.chooseAccountMode(false); });
        m_state.runFinalTranscripts(false);
        m_state.accountUsage().refresh(true);
    });
}

void AccountPane::subscribe()
{
    const QString plan = m_plan->selection();
    const QString interval = m_interval->selection();
    // The base URL and both choices are copied into the function, which runs in the background: it
    // touches no widget, and picking another plan meanwhile doesn't alter the request.
    openPage(
        [service = m_state.accountBaseURL(), plan, interval](const QString& credential, const std::stop_token& stop) {
            return AccountClient(service).checkoutURL(credential, plan, interval, stop);
        });
}

void AccountPane::manageSubscription()
{
    openPage([service = m_state.accountBaseURL()](const QString& credential, const std::stop_token& stop) {
        return AccountClient(service).portalURL(credential, stop);
    });
}

void AccountPane::openPage(std::function<QUrl(const QString&, const std::stop_token&)> page)
{
    // The session token goes before the invite code. With neither there is nobody to ask for, and
    // the call ends without a message.
    const auto credential = m_state.sessionToken() ? m_state.sessionToken() : m_state.keychain->inviteCode();
    if (!credential)
        return;
    m_problem->setTextOrHide({});
    // The page function and the credential move into the task itself, because it outlives this
    // call.
    const auto ask = [page = std::move(page), credential = *credential](const std::stop_token& stop) {
        return page(credential, stop);
    };
    runInBackground(this, ask, [this](Result<QUrl> result) {
        // Tested before the general case below, which would also catch a refusal but describe it
        // without the usage that its own message takes into account.
        if (const auto refusal = errorAs<CheckoutRefusal>(result.error())) {
            m_problem->setTextOrHide(refusal->message(m_state.accountUsage().usage()));
            return;
        }
        if (result.error()) {
            m_problem->setTextOrHide(describe(result.error()));
            return;
        }
        QDesktopServices::openUrl(result.take());
        m_state.accountUsage().refresh(false);
    });
}

void AccountPane::signOut()
{
    // Read before the keyring forgets it, as the service still has to be told which session ends.
    const auto token = m_state.sessionToken();
    const auto forget = [](const KeychainKeyStore& keys) {
        // Both removals are tried. With `&&` directly between the two calls, a failed first one
        // would skip the second; this way a token that stays still lets the invite code go, and
        // the result is false.
        const bool tokenRemoved = keys.setSessionToken(std::nullopt);
        return keys.setInviteCode(std::nullopt) && tokenRemoved;
    };
    m_state.changeKeys(forget, this, [this, token, service = m_state.accountBaseURL()](bool removed) {
        m_state.accountUsage().clear();
        m_problem->setTextOrHide(removed ? QString() : localized("The sign-in couldn't be removed from the keyring."));
        // The service is told last and its answer is dropped, so signing out here doesn't wait for
        // the network. With only an invite code there is no session to end.
        if (token)
            runInBackground(
                this,
                [service, token = *token](const std::stop_token& stop) { AccountClient(service).signOut(token, stop); },
                [](const Result<void>&) {});
    });
}

void AccountPane::confirmDelete()
{
    // Nothing is deleted until the alert's button runs this function. A null error means success
    // and empties the problem line.
    const Alert alert = Alert::confirmation(
        localized("Delete your account?"),
        localized("Your plan ends and the account is gone for good. Notes and dictations on this computer stay."),
        localized("Delete account"), [this] {
            m_state.deleteAccount(this, [this](const std::exception_ptr& error) {
                m_state.accountUsage().clear();
                m_problem->setTextOrHide(error ? describe(error) : QString());
            });
        });
    alert.show(this);
}

void AccountPane::showAccount()
{
    const bool signedIn = hasCredential();
    m_signedOut->setHidden(signedIn);
    m_signedIn->setHidden(!signedIn);
    if (!signedIn)
        return;
    const AccountUsageModel& account = m_state.accountUsage();
    const auto& usage = account.usage();
    // The order decides: own keys come before the usage, and the usage before a problem. With own
    // keys in use and the usage loaded, the status names the own keys and the usage line is
    // hidden, but the email and the subscription row still show. "Checking…" stands while there is
    // neither usage nor a problem.
    if (m_state.settings().useOwnKeys)
        m_status->setText(localized("Signed in, but using your own keys"));
    else if (usage)
        m_status->setText(usage->statusText());
    else
        m_status->setText(account.problem().value_or(localized("Checking…")));
    m_usage->setTextOrHide(usage && !m_state.settings().useOwnKeys ? usageLine(*usage) : QString());
    m_mode->setTextOrHide(usage && usage->email ? *usage->email : QString());
    m_manage->setVisible(usage && usage->canManageSubscription());
    // An invite code alone shows the signed-in rows, but without this button.
    m_delete->setVisible(m_state.sessionToken().has_value());
}

bool AccountPane::hasCredential() const
{
    // The account may be signed in while the user's own keys are in use.
    return m_state.accountUsage().signedIn() || m_state.sessionToken() || m_state.keychain->inviteCode();
}

} // namespace tolvane
