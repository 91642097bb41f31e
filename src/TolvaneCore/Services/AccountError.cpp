/*
 * Pairs each kind of account failure with the sentence for the user and its diagnostics code; the
 * constructor passes both to CodedError and keeps the kind.
 */
#include "TolvaneCore/Services/AccountError.h"

#include "TolvanePlatform/Base/Localized.h"

namespace tolvane {
namespace {

CodedError meaningOf(AccountError::Kind kind)
{
    using enum AccountError::Kind;
    using Name = DiagnosticsCode::Name;
    switch (kind) {
    case invalidCode:
        return {localized("This invite code isn't valid anymore. Sign in with your email in Settings → Account."),
                {Name::accountInvalidCode}};
    case limitReached:
        return {localized("This month's limit is used up. It resets on the 1st."), {Name::accountLimitReached}};
    case revoked:
        return {localized("This invite code was turned off. Sign in with your email in Settings → Account."),
                {Name::accountRevoked}};
    case signedOut: return {localized("You're signed out. Sign in again in Settings."), {Name::accountSignedOut}};
    case accessEnded:
        return {localized("Your Tolvane access has ended. Subscribe in Settings → Account."),
                {Name::accountAccessEnded}};
    // Leaves the switch for the return below it, so the function ends in a return whatever the
    // value. As there is no default label, compilers can warn when a new kind has no case.
    case meetingHoursUsed: break;
    }
    return {localized("This month's meeting hours are used up. See your plan in Settings → Account."),
            {Name::accountMeetingHoursUsed}};
}

} // namespace

// The base is built before m_kind is set, so meaningOf() has to be given the parameter.
AccountError::AccountError(Kind kind) : CodedError(meaningOf(kind)), m_kind(kind) {}

// Text only, with no diagnostics code; unlike the meetingHoursUsed message, it adds that the quick
// transcript stays.
QString AccountError::meetingKeptMessage()
{
    return localized("This month's meeting hours are used up. Your quick transcript stays here. "
                     "See your plan in Settings → Account.");
}

} // namespace tolvane
