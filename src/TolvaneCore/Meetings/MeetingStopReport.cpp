/*
 * Reduces the facts of a stopped meeting to one outcome, picked by the first rule that matches,
 * plus a list of the failures that this outcome does not name.
 */
#include "TolvaneCore/Meetings/MeetingStopReport.h"

namespace tolvane {
namespace {

using Name = DiagnosticsCode::Name;

DiagnosticsOutcome outcomeOf(const MeetingStopReport::Facts& facts)
{
    if (facts.saved && facts.queueFailed)
        return {DiagnosticsResult::failed, DiagnosticsCode{Name::meetingQueueFailed}};
    if (facts.saved)
        return {DiagnosticsResult::ok};
    // A live failure does not decide the outcome here; it ends up among the problems instead.
    if (facts.hasContent)
        return {DiagnosticsResult::failed, DiagnosticsCode{Name::noteSaveFailed}};
    return {facts.liveFailure ? DiagnosticsResult::failed : DiagnosticsResult::cancelled, facts.liveFailure};
}

} // namespace

MeetingStopReport MeetingStopReport::of(const Facts& facts)
{
    const auto outcome = outcomeOf(facts);
    MeetingStopReport report{outcome.result, outcome.code};
    const auto trackFailure =
        facts.trackFailed ? std::optional(DiagnosticsCode{Name::meetingAudioNotKept}) : std::nullopt;
    for (const auto& problem : {facts.liveFailure, facts.summaryFailure, trackFailure}) {
        // When nothing was saved or kept, a live failure is already the main code, so it must not
        // be listed twice.
        if (problem && problem != report.code)
            report.problems.push_back(*problem);
    }
    return report;
}

} // namespace tolvane
