#pragma once

#include "TolvaneCore/Diagnostics/DiagnosticsEvent.h"

#include <QStringList>

#include <map>

namespace tolvane {

/// A failure worth a report: an action that failed or went unanswered, or a problem. Everything the report says is
/// made from these four fields, and its tags give them back.
struct DiagnosticsIssue {
    using Tags = std::map<QString, QString>;

    std::optional<DiagnosticsAction> action;
    std::optional<DiagnosticsResult> result;
    std::optional<DiagnosticsCode> code;
    DiagnosticsScreen screen{};

    [[nodiscard]] static std::optional<DiagnosticsIssue> fromEvent(const DiagnosticsEvent& event);
    [[nodiscard]] static std::optional<DiagnosticsIssue> fromTags(const Tags& tags);

    [[nodiscard]] Tags tags() const;
    [[nodiscard]] QString message() const;
    [[nodiscard]] QStringList fingerprint() const;
    /// Leaves the screen out, so that one cause has one budget everywhere.
    [[nodiscard]] QString throttleKey() const;

    bool operator==(const DiagnosticsIssue&) const = default;
};

} // namespace tolvane
