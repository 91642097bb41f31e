#include "TolvaneCore/Insertion/InsertionResult.h"

namespace tolvane {

std::optional<DiagnosticsCode> InsertionResult::diagnosticsCode() const
{
    if (method != InsertionMethod::clipboardOnly)
        return std::nullopt;
    if (reason == InsertionReason::secureInput)
        return DiagnosticsCode{DiagnosticsCodeName::insertSecureInput};
    if (reason == InsertionReason::noAccessibility)
        return DiagnosticsCode{DiagnosticsCodeName::insertNoAccessibility};
    return DiagnosticsCode{DiagnosticsCodeName::insertPasteFailed};
}

} // namespace tolvane
