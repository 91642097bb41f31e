#pragma once

#include "TolvaneCore/Diagnostics/DiagnosticsCode.h"

#include <QJsonValue>

#include <variant>

namespace tolvane {

/// One set of measurements from the phone keyboard.
struct KeyboardSample {
    double appearSeconds = 0;
    bool coldStart = false;
    std::optional<double> touchP50;
    std::optional<double> touchP95;
    double memoryMB = 0;

    bool operator==(const KeyboardSample&) const = default;

    static void jsonFields(auto& self, auto& field)
    {
        field("appearSeconds", self.appearSeconds);
        field("coldStart", self.coldStart);
        field("touchP50", self.touchP50);
        field("touchP95", self.touchP95);
        field("memoryMB", self.memoryMB);
    }
};

/// One report on its way to the diagnostics sink.
struct DiagnosticsEvent {
    /// A timed action ended, or passed its no-response limit.
    struct Action {
        DiagnosticsAction action{};
        DiagnosticsResult result{};
        DiagnosticsScreen screen{};
        double seconds = 0;
        /// Set on the final report of an action that was already reported as unanswered.
        bool afterTimeout = false;
        std::optional<DiagnosticsCode> code;

        bool operator==(const Action&) const = default;

        static void jsonFields(auto& self, auto& field)
        {
            field("_0", self.action);
            field("_1", self.result);
            field("screen", self.screen);
            field("seconds", self.seconds);
            field("afterTimeout", self.afterTimeout);
            field("code", self.code);
        }
    };

    /// A failure outside any timed action.
    struct Problem {
        DiagnosticsCode code;
        DiagnosticsScreen screen{};

        bool operator==(const Problem&) const = default;

        static void jsonFields(auto& self, auto& field)
        {
            field("_0", self.code);
            field("screen", self.screen);
        }
    };

    /// The time from the start of the process to the end of launching.
    struct AppStart {
        double seconds = 0;

        bool operator==(const AppStart&) const = default;

        static void jsonFields(auto& self, auto& field) { field("seconds", self.seconds); }
    };

    std::variant<Action, Problem, AppStart, KeyboardSample> value;

    bool operator==(const DiagnosticsEvent&) const = default;

    [[nodiscard]] QJsonValue toJson() const;
    [[nodiscard]] static DiagnosticsEvent fromJson(const QJsonValue& json);
};

} // namespace tolvane
