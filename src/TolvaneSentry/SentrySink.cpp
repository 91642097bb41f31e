/*
 * Splits a diagnostics event into at most one warning, which the throttle may hold back, and its
 * metrics, which the throttle does not touch. Both go out through the functions in `Parts`, so the
 * sink can run without a real reporter.
 */
#include "TolvaneSentry/SentrySink.h"

#include "TolvaneSentry/Reporter.h"

#include <QJsonArray>

namespace tolvane {

void SentrySink::record(const DiagnosticsEvent& event)
{
    if (!m_parts.isOpen())
        return;
    // The throttle is asked only about an event that holds an issue, and only after the gate was
    // found open.
    if (const auto issue = DiagnosticsIssue::fromEvent(event); issue && m_parts.throttle->allow(*issue))
        m_parts.capture(warning(*issue));
    for (const DiagnosticsMetric& metric : DiagnosticsMetric::metrics(event))
        m_parts.send(metric);
}

QJsonObject SentrySink::warning(const DiagnosticsIssue& issue)
{
    QJsonObject tags;
    for (const auto& [key, value] : issue.tags())
        tags[key] = value;
    return {
        {"level", "warning"},
        {"message", QJsonObject{{"formatted", issue.message()}}},
        {"tags", tags},
        {"fingerprint", QJsonArray::fromStringList(issue.fingerprint())},
    };
}

void SentrySink::deliver(const DiagnosticsMetric& metric)
{
    MetricOptions options;
    for (const auto& [name, value] : metric.attributes)
        options.attributes[name] = value;
    // Every unit but `second` is sent as "mebibyte", so a new unit needs a case of its own here.
    if (metric.unit)
        options.unit = metric.unit == DiagnosticsMetric::Unit::second ? "second" : "mebibyte";
    const QString name = rawValue(metric.name);
    // A count is unsigned, and converting a negative double to it is undefined, hence the floor at
    // zero: -1.0 counts 0, and 2.7 is cut to 2.
    if (metric.kind == DiagnosticsMetric::Kind::distribution)
        Reporter::distribution(name, metric.value, options);
    else
        Reporter::count(name, static_cast<quint64>(std::max(metric.value, 0.0)), options);
}

} // namespace tolvane
