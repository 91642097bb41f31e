#pragma once

#include "TolvaneCore/Diagnostics/DiagnosticsCode.h"

#include <vector>

namespace tolvane {

/// What diagnostics are told about a meeting that was stopped.
struct MeetingStopReport {
    struct Facts {
        bool saved = false;
        /// There was a transcript line, or a track worth keeping.
        bool hasContent = false;
        bool queueFailed = false;
        std::optional<DiagnosticsCode> liveFailure;
        std::optional<DiagnosticsCode> summaryFailure;
        bool trackFailed = false;
    };

    /// These two close the timed action.
    DiagnosticsResult result = DiagnosticsResult::ok;
    std::optional<DiagnosticsCode> code;
    /// Further codes, each reported on its own.
    std::vector<DiagnosticsCode> problems;

    [[nodiscard]] static MeetingStopReport of(const Facts& facts);

    bool operator==(const MeetingStopReport&) const = default;
};

} // namespace tolvane
