#pragma once

#include "TolvaneCore/History/DailyUsage.h"
#include "TolvaneCore/Settings/Prices.h"

namespace tolvane {

/// What the services consumed over some days, and an estimate of what that cost.
struct CostSummary {
    double usd = 0;
    std::map<QString, Seconds> audioSeconds;
    std::map<QString, TokenUsage> tokens;

    void add(const DailyUsage& day, const Prices& prices);

    [[nodiscard]] double ron(const Prices& prices) const { return usd * prices.usdToRon; }

    bool operator==(const CostSummary&) const = default;
};

/// In US dollars, for one day's use. A provider without a price costs nothing.
[[nodiscard]] double audioCost(const QString& provider, Seconds seconds, qint64 requests, const Prices& prices);

/// In US dollars, at the price whose key is the longest beginning of `model`; nothing when there is none.
[[nodiscard]] double tokenCost(const QString& model, const TokenUsage& usage, const Prices& prices);

} // namespace tolvane
