/*
 * Turns one diagnostics event into the metrics to record for it. The visit in metrics selects a
 * metricsOf overload by the event's type, so a new type in the variant needs an overload here to
 * compile. Measurements in seconds go through timing, which fixes their kind and unit.
 */
#include "TolvaneCore/Diagnostics/DiagnosticsMetric.h"

namespace tolvane {
namespace {

using Metric = DiagnosticsMetric;

Metric timing(Metric::Name name, double seconds, const Metric::Attributes& attributes)
{
    return {name, Metric::Kind::distribution, seconds, Metric::Unit::second, attributes};
}

std::vector<Metric> metricsOf(const DiagnosticsEvent::Action& event)
{
    Metric::Attributes attributes{
        {"action", rawValue(event.action)}, {"result", rawValue(event.result)}, {"screen", rawValue(event.screen)}};
    // The attribute is left out rather than set to "false", so ordinary reports carry three
    // attributes.
    if (event.afterTimeout)
        attributes["after_timeout"] = "true";
    // Each action gives two metrics with equal attributes: a count of one and its duration.
    return {{Metric::Name::action, Metric::Kind::count, 1, std::nullopt, attributes},
            timing(Metric::Name::actionSeconds, event.seconds, attributes)};
}

std::vector<Metric> metricsOf(const DiagnosticsEvent::Problem&)
{
    // Problems are not measured; DiagnosticsIssue covers them.
    return {};
}

std::vector<Metric> metricsOf(const DiagnosticsEvent::AppStart& event)
{
    return {timing(Metric::Name::appStartSeconds, event.seconds, {})};
}

std::vector<Metric> metricsOf(const KeyboardSample& sample)
{
    using enum Metric::Name;
    const Metric::Attributes attributes{{"start", sample.coldStart ? "cold" : "warm"}};
    std::vector metrics{timing(keyboardAppearSeconds, sample.appearSeconds, attributes)};
    if (sample.touchP50)
        metrics.push_back(timing(keyboardTouchP50Seconds, *sample.touchP50, attributes));
    if (sample.touchP95)
        metrics.push_back(timing(keyboardTouchP95Seconds, *sample.touchP95, attributes));
    // Zero, the field's default, counts as no measurement.
    if (sample.memoryMB > 0)
        metrics.push_back(
            {keyboardMemoryMB, Metric::Kind::distribution, sample.memoryMB, Metric::Unit::mebibyte, attributes});
    return metrics;
}

} // namespace

std::vector<DiagnosticsMetric> DiagnosticsMetric::metrics(const DiagnosticsEvent& event)
{
    return std::visit([](const auto& value) { return metricsOf(value); }, event.value);
}

} // namespace tolvane
