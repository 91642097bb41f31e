#pragma once

#include "TolvaneCore/Diagnostics/DiagnosticsCode.h"
#include "TolvaneCore/Insertion/WatchedField.h"
#include "TolvaneCore/Text/RawValue.h"

namespace tolvane {

enum class InsertionMethod { accessibility, paste, clipboardOnly };

constexpr auto enumCases(InsertionMethod)
{
    using enum InsertionMethod;
    return std::to_array<EnumCase<InsertionMethod>>({
        {accessibility, "accessibility"},
        {paste, "paste"},
        {clipboardOnly, "clipboardOnly"},
    });
}

/// Why text was not typed.
enum class InsertionReason { empty, secureInput, noAccessibility, pasteFailed };

constexpr auto enumCases(InsertionReason)
{
    using enum InsertionReason;
    return std::to_array<EnumCase<InsertionReason>>({
        {empty, "empty"},
        {secureInput, "secure input"},
        {noAccessibility, "no accessibility permission"},
        {pasteFailed, "paste failed"},
    });
}

struct InsertionResult {
    InsertionMethod method = InsertionMethod::clipboardOnly;
    /// Only with `clipboardOnly`.
    std::optional<InsertionReason> reason;
    /// Only with the other methods, and only when the control's text can be read.
    std::optional<WatchedField> field;

    /// Nothing when the text was typed.
    [[nodiscard]] std::optional<DiagnosticsCode> diagnosticsCode() const;

    bool operator==(const InsertionResult&) const = default;
};

} // namespace tolvane
