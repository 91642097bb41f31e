/*
 * Lets a test read back reported diagnostics by kind, as copies of what has arrived so far.
 */
#pragma once

#include "TolvaneCore/Diagnostics/Diagnostics.h"

#include <ostream>
#include <vector>

namespace tolvane {

/// Collects what is reported to `Diagnostics::shared()` while it lives.
class RecordedDiagnostics {
public:
    RecordedDiagnostics();
    RecordedDiagnostics(const RecordedDiagnostics&) = delete;
    RecordedDiagnostics& operator=(const RecordedDiagnostics&) = delete;
    ~RecordedDiagnostics();

    [[nodiscard]] std::vector<DiagnosticsEvent::Action> actions() const;
    [[nodiscard]] std::vector<DiagnosticsEvent::Problem> problems() const;

private:
    // Defined in the source file, which keeps the locking out of this header.
    struct Sink;
    std::shared_ptr<Sink> m_sink;
};

// GoogleTest finds these by argument-dependent lookup, so they belong in the namespace of the
// types they print.
void PrintTo(const DiagnosticsCode& code, std::ostream* stream);
void PrintTo(const DiagnosticsEvent& event, std::ostream* stream);

} // namespace tolvane
