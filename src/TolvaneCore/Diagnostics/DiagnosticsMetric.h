/*
 * Describes a metric as a name, kind, value, optional unit and text attributes, and maps each name
 * to the text it is known by. The static metrics method makes them from an event, which may give
 * none, one or several.
 */
#pragma once

#include "TolvaneCore/Diagnostics/DiagnosticsEvent.h"

#include <QStringList>

#include <map>
#include <vector>

namespace tolvane {

/// A count or a measurement, described in the fixed vocabulary only.
struct DiagnosticsMetric {
    enum class Name {
        action,
        actionSeconds,
        appStartSeconds,
        keyboardAppearSeconds,
        keyboardTouchP50Seconds,
        keyboardTouchP95Seconds,
        keyboardMemoryMB,
    };
    // An action's count has the value 1, to be added up; a distribution carries one measured
    // value.
    enum class Kind { count, distribution };
    enum class Unit { second, mebibyte };
    using Attributes = std::map<QString, QString>;

    Name name{};
    Kind kind{};
    double value = 0;
    // Empty for counts, which have no unit.
    std::optional<Unit> unit;
    Attributes attributes;

    [[nodiscard]] static std::vector<DiagnosticsMetric> metrics(const DiagnosticsEvent& event);

    bool operator==(const DiagnosticsMetric&) const = default;
};

// Each name needs its entry here; adding one to the enum alone leaves it without a text.
constexpr auto enumCases(DiagnosticsMetric::Name)
{
    using enum DiagnosticsMetric::Name;
    return std::to_array<EnumCase<DiagnosticsMetric::Name>>({
        {action, "tolvane.action"},
        {actionSeconds, "tolvane.action.seconds"},
        {appStartSeconds, "tolvane.app.start.seconds"},
        {keyboardAppearSeconds, "tolvane.keyboard.appear.seconds"},
        {keyboardTouchP50Seconds, "tolvane.keyboard.touch.p50.seconds"},
        {keyboardTouchP95Seconds, "tolvane.keyboard.touch.p95.seconds"},
        {keyboardMemoryMB, "tolvane.keyboard.memory.mb"},
    });
}

} // namespace tolvane
