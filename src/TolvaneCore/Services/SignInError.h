#pragma once

#include "TolvaneCore/Diagnostics/DiagnosticsCode.h"
#include "TolvaneCore/Services/AccountUsage.h"

namespace tolvane {

/// Why one of the account service's own operations failed.
class SignInError : public CodedError {
public:
    enum class Kind {
        invalidEmail,
        wrongCode,
        codeExpired,
        tooManyAttempts,
        tooManyRequests,
        noInternet,
        serverProblem,
        sessionEnded,
    };

    explicit SignInError(Kind kind);

    [[nodiscard]] Kind kind() const noexcept { return m_kind; }

    bool operator==(const SignInError& other) const { return m_kind == other.m_kind; }

private:
    Kind m_kind;
};

/// The service declined to open another checkout. Nothing went wrong, so it is never reported as a problem.
class CheckoutRefusal : public Error {
public:
    enum class Kind { alreadySubscribed, inProgress };

    explicit CheckoutRefusal(Kind kind);

    [[nodiscard]] Kind kind() const noexcept { return m_kind; }
    [[nodiscard]] bool isCancellation() const noexcept override { return true; }

    /// The text to show, which is more helpful when the account's usage is known.
    [[nodiscard]] QString message(const std::optional<AccountUsage>& usage) const;

    bool operator==(const CheckoutRefusal& other) const { return m_kind == other.m_kind; }

private:
    Kind m_kind;
};

} // namespace tolvane
