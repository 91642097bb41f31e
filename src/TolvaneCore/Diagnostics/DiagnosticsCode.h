#pragma once

#include "TolvaneCore/Diagnostics/DiagnosticsCodeName.h"
#include "TolvaneCore/Diagnostics/Vocabulary.h"
#include "TolvanePlatform/Base/Error.h"

#include <exception>
#include <optional>

namespace tolvane {

struct DiagnosticsOutcome;

/// Why something failed, in words that can leave the machine: a fixed name and perhaps a number, never free text.
struct DiagnosticsCode {
    using Name = DiagnosticsCodeName;

    Name name = Name::other;
    /// An HTTP status or a system's own error number.
    std::optional<qint64> number;

    /// The code of any error, a cancellation included.
    [[nodiscard]] static DiagnosticsCode of(const std::exception& error);
    [[nodiscard]] static DiagnosticsCode of(const std::exception_ptr& error);

    /// Cancelled without a code, or failed with one.
    [[nodiscard]] static DiagnosticsOutcome outcome(const std::exception_ptr& error);

    /// The code to keep for a summary that could not be written; none when it was cancelled.
    [[nodiscard]] static std::optional<DiagnosticsCode> summaryFailure(const std::exception_ptr& error);

    /// Such as "stt.http 503".
    [[nodiscard]] QString text() const;

    bool operator==(const DiagnosticsCode&) const = default;

    static void jsonFields(auto& self, auto& field)
    {
        field("name", self.name);
        field("number", self.number);
    }
};

struct DiagnosticsOutcome {
    DiagnosticsResult result = DiagnosticsResult::ok;
    std::optional<DiagnosticsCode> code;

    bool operator==(const DiagnosticsOutcome&) const = default;
};

/// An error that says its own diagnostics code. The core's error types derive from this.
class CodedError : public Error {
public:
    CodedError(QString description, DiagnosticsCode code) : Error(std::move(description)), m_code(code) {}

    [[nodiscard]] const DiagnosticsCode& diagnosticsCode() const noexcept { return m_code; }

private:
    DiagnosticsCode m_code;
};

} // namespace tolvane
