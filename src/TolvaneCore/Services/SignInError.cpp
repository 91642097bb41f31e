/*
 * Gives each kind of sign-in failure its text and diagnostics code, and words the refusal to open
 * a checkout. A SignInError settles its text when it is constructed, whereas a CheckoutRefusal may
 * choose a more fitting one later, when message() is handed the account's usage.
 */
#include "TolvaneCore/Services/SignInError.h"

#include "TolvanePlatform/Base/Localized.h"

namespace tolvane {
namespace {

CodedError meaningOf(SignInError::Kind kind)
{
    using enum SignInError::Kind;
    using Name = DiagnosticsCode::Name;
    // There is no default label, so a compiler can warn about a new kind that has no case.
    // serverProblem leaves the switch for the return below it, which also covers a value outside
    // the enumerators.
    switch (kind) {
    case invalidEmail: return {localized("That doesn't look like an email address."), {Name::signinInvalidEmail}};
    case wrongCode:
        return {localized("That code isn't right. Check the email and try again."), {Name::signinWrongCode}};
    case codeExpired: return {localized("That code has expired. Ask for a new one."), {Name::signinCodeExpired}};
    case tooManyAttempts:
        return {localized("Too many wrong tries. Ask for a new code."), {Name::signinTooManyAttempts}};
    case tooManyRequests:
        return {localized("Too many codes asked for. Wait a few minutes and try again."),
                {Name::signinTooManyRequests}};
    case noInternet: return {localized("No internet connection."), {Name::signinNoInternet}};
    case sessionEnded: return {localized("You're signed out. Sign in again in Settings."), {Name::signinSessionEnded}};
    case serverProblem: break;
    }
    return {localized("Something went wrong on the server. Try again in a moment."), {Name::signinServerProblem}};
}

} // namespace

SignInError::SignInError(Kind kind) : CodedError(meaningOf(kind)), m_kind(kind) {}

CheckoutRefusal::CheckoutRefusal(Kind kind)
    : Error(kind == Kind::alreadySubscribed ? localized("Your payment is still being confirmed. Try again in a minute.")
                                            : localized("A checkout is already opening. Try again in a minute.")),
      m_kind(kind)
{}

QString CheckoutRefusal::message(const std::optional<AccountUsage>& usage) const
{
    // Without usage, or with usage that shows no subscription to manage, alreadySubscribed keeps
    // the text about a payment still being confirmed. The text for inProgress never depends on
    // usage.
    if (m_kind == Kind::alreadySubscribed && usage && usage->canManageSubscription())
        return localized("You already have a subscription. Use Manage subscription.");
    return description();
}

} // namespace tolvane
