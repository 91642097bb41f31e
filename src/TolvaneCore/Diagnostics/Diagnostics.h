#pragma once

#include "TolvaneCore/Diagnostics/DiagnosticsEvent.h"

#include <memory>
#include <mutex>

namespace tolvane {

/// Where events go. `record` is called from any thread, concurrently.
class DiagnosticsSink {
public:
    virtual ~DiagnosticsSink() = default;

    virtual void record(const DiagnosticsEvent& event) = 0;
};

/// The one way to report anything. Without a sink, events are dropped. Any thread may use it.
class Diagnostics {
public:
    [[nodiscard]] static Diagnostics& shared();

    /// Null switches reporting off.
    void install(std::shared_ptr<DiagnosticsSink> sink);

    void record(const DiagnosticsEvent& event);
    void problem(const DiagnosticsCode& code, DiagnosticsScreen screen);

private:
    std::mutex m_mutex;
    std::shared_ptr<DiagnosticsSink> m_sink;
};

} // namespace tolvane
