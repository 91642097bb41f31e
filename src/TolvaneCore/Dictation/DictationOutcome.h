#pragma once

#include "TolvaneCore/Dictation/CleanupResult.h"
#include "TolvaneCore/History/Latencies.h"

#include <QStringList>

#include <vector>

namespace tolvane {

/// What one finished take yields, and what went wrong on the way.
struct DictationOutcome {
    /// The transcript, and the cleaned text to insert. Both are empty when nothing was recognised.
    QString raw;
    QString text;
    /// The service whose transcript was used.
    QString provider = "none";
    CleanupPath cleanupPath = CleanupPath::empty;
    /// The insertion's time is left for the caller to fill in.
    Latencies latencies;
    Seconds audioSeconds = 0s;
    /// In English, in the order of the stages.
    QStringList notes;
    /// The account's first refusal. There may be a text all the same.
    std::optional<AccountError> blocked;
    std::vector<DiagnosticsCode> failureCodes;

    /// Why there is no text; nothing when there is one.
    [[nodiscard]] std::optional<DiagnosticsCode> deliveryFailure() const;
};

/// What diagnostics are told about a take.
struct DictationFinishReport {
    /// `outcome` is absent for a silent take, and `insertionCode` for a text that reached its field.
    DictationFinishReport(const std::optional<DictationOutcome>& outcome,
                          const std::optional<DiagnosticsCode>& insertionCode);

    DiagnosticsResult result = DiagnosticsResult::failed;
    std::optional<DiagnosticsCode> code;
    /// The failures that the take got over, to be reported on their own.
    std::vector<DiagnosticsCode> problems;

    bool operator==(const DictationFinishReport&) const = default;
};

} // namespace tolvane
