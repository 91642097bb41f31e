#include "TolvaneCore/Diagnostics/Diagnostics.h"

namespace tolvane {

Diagnostics& Diagnostics::shared()
{
    static auto* const diagnostics = new Diagnostics;
    return *diagnostics;
}

void Diagnostics::install(std::shared_ptr<DiagnosticsSink> sink)
{
    const std::scoped_lock lock(m_mutex);
    m_sink.swap(sink);
}

void Diagnostics::record(const DiagnosticsEvent& event)
{
    // The sink runs unlocked, so that a slow one blocks nobody and one may record events itself.
    std::unique_lock lock(m_mutex);
    const auto sink = m_sink;
    lock.unlock();
    if (sink)
        sink->record(event);
}

void Diagnostics::problem(const DiagnosticsCode& code, DiagnosticsScreen screen)
{
    record({DiagnosticsEvent::Problem{code, screen}});
}

} // namespace tolvane
