#pragma once

#include "TolvaneCore/History/Latencies.h"
#include "TolvaneCore/Settings/DictationStyle.h"
#include "TolvaneCore/Storage/Json.h"

namespace tolvane {

/// One dictation or command.
struct HistoryEntry {
    QUuid id;
    QDateTime date;
    /// The text as it was recognised, and as it was inserted.
    QString raw;
    QString cleaned;
    /// The application that received the text.
    std::optional<QString> appBundleID;
    std::optional<QString> appName;
    DictationStyle style = DictationStyle::standard;
    QString provider;
    /// "llm", "shortLocal", "fallbackLocal" or "empty" for a dictation; "command" for a command.
    QString cleanupPath;
    /// "dictation" or "command".
    QString mode;
    Latencies latencies;

    [[nodiscard]] std::optional<QString> appLabel() const { return appName ? appName : appBundleID; }

    bool operator==(const HistoryEntry&) const = default;

    static void jsonFields(auto& self, auto& field)
    {
        field("id", self.id);
        field("date", self.date);
        field("raw", self.raw);
        field("cleaned", self.cleaned);
        field("appBundleID", self.appBundleID);
        field("appName", self.appName);
        field("style", self.style);
        field("provider", self.provider);
        field("cleanupPath", self.cleanupPath);
        field("mode", self.mode);
        field("latencies", self.latencies);
    }
};

} // namespace tolvane
