/*
 * Condenses a take's outcome into diagnostics codes: one main code for why no text was delivered,
 * and a list of problems for a take that did yield text.
 */
#include "TolvaneCore/Dictation/DictationOutcome.h"

#include <algorithm>

namespace tolvane {
namespace {

constexpr DiagnosticsCode noText{DiagnosticsCode::Name::dictationNoText, std::nullopt};

} // namespace

std::optional<DiagnosticsCode> DictationOutcome::deliveryFailure() const
{
    if (!text.isEmpty())
        return std::nullopt;
    // An account's refusal takes precedence over the other failures.
    if (blocked)
        return blocked->diagnosticsCode();
    return failureCodes.empty() ? noText : failureCodes.front();
}

DictationFinishReport::DictationFinishReport(const std::optional<DictationOutcome>& outcome,
                                             const std::optional<DiagnosticsCode>& insertionCode)
{
    if (!outcome || outcome->text.isEmpty()) {
        // The result keeps its default of failed here, and the problems stay empty.
        code = outcome ? outcome->deliveryFailure() : noText;
        return;
    }
    result = insertionCode ? DiagnosticsResult::failed : DiagnosticsResult::ok;
    code = insertionCode;
    problems = outcome->failureCodes;
    // The refusal may already be among the failure codes, and is not to be listed twice.
    if (outcome->blocked && std::ranges::count(problems, outcome->blocked->diagnosticsCode()) == 0)
        problems.push_back(outcome->blocked->diagnosticsCode());
}

} // namespace tolvane
