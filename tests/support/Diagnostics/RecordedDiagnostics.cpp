/*
 * Installs a sink in the shared diagnostics that stores each event in order of arrival, then picks
 * out one kind of event when a test asks. Recording and reading take the same lock, so events may
 * come from other threads.
 */
#include "support/Diagnostics/RecordedDiagnostics.h"

#include "TolvaneCore/Storage/Json.h"
#include "support/Base/Testing.h"

namespace tolvane {

struct RecordedDiagnostics::Sink final : DiagnosticsSink {
    std::mutex mutex;
    std::vector<DiagnosticsEvent> events;

    void record(const DiagnosticsEvent& event) override
    {
        const std::scoped_lock lock(mutex);
        events.push_back(event);
    }

    template <class Case>
    std::vector<Case> all()
    {
        const std::scoped_lock lock(mutex);
        std::vector<Case> found;
        for (const DiagnosticsEvent& event : events) {
            // get_if gives null for an event of another kind, which is passed over.
            if (const auto* value = std::get_if<Case>(&event.value))
                found.push_back(*value);
        }
        return found;
    }
};

RecordedDiagnostics::RecordedDiagnostics() : m_sink(std::make_shared<Sink>())
{
    Diagnostics::shared().install(m_sink);
}

RecordedDiagnostics::~RecordedDiagnostics()
{
    // Leaves no sink installed rather than putting an earlier one back, so recorders must not
    // overlap in time.
    Diagnostics::shared().install(nullptr);
}

std::vector<DiagnosticsEvent::Action> RecordedDiagnostics::actions() const
{
    return m_sink->all<DiagnosticsEvent::Action>();
}

std::vector<DiagnosticsEvent::Problem> RecordedDiagnostics::problems() const
{
    return m_sink->all<DiagnosticsEvent::Problem>();
}

void PrintTo(const DiagnosticsCode& code, std::ostream* stream)
{
    *stream << code.text();
}

void PrintTo(const DiagnosticsEvent& event, std::ostream* stream)
{
    *stream << Json::toBytes(event).toStdString();
}

} // namespace tolvane
