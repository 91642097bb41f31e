#pragma once

#include "TolvaneCore/Diagnostics/DiagnosticsCode.h"

namespace tolvane {

/// The account service refused to relay a call.
class AccountError : public CodedError {
public:
    enum class Kind { invalidCode, limitReached, revoked, signedOut, accessEnded, meetingHoursUsed };

    explicit AccountError(Kind kind);

    /// Shown with a note that keeps its live transcript because the meeting hours are used up.
    [[nodiscard]] static QString meetingKeptMessage();

    [[nodiscard]] Kind kind() const noexcept { return m_kind; }

    bool operator==(const AccountError& other) const { return m_kind == other.m_kind; }

private:
    Kind m_kind;
};

} // namespace tolvane
