#pragma once

#include "TolvaneCore/History/TokenUsage.h"
#include "TolvaneCore/Storage/Json.h"

#include <map>

namespace tolvane {

/// One day of the usage ledger. A bad value in the file costs only its own key.
struct DailyUsage {
    /// By speech provider.
    std::map<QString, Seconds> audioSeconds;
    std::map<QString, qint64> requests;
    /// By language model.
    std::map<QString, TokenUsage> tokens;
    qint64 words = 0;
    qint64 dictations = 0;
    Seconds spokenSeconds = 0s;

    bool operator==(const DailyUsage&) const = default;

    static void jsonFields(auto& self, auto& field)
    {
        using enum Json::Rule;
        field("audioSeconds", self.audioSeconds, lenient);
        field("requests", self.requests, lenient);
        field("tokens", self.tokens, lenient);
        field("words", self.words, lenient);
        field("dictations", self.dictations, lenient);
        field("spokenSeconds", self.spokenSeconds, lenient);
    }
};

} // namespace tolvane
