/*
 * Estimates in dollars what recorded speech and tokens cost. `add` takes one day at a time and
 * sums the use beside the money, so any minimum charge is worked out within a day and not over the
 * whole period.
 */
#include "TolvaneCore/History/CostSummary.h"

#include <algorithm>

namespace tolvane {
namespace {

ModelPrice priceOf(const QString& model, const Prices& prices)
{
    // The beginnings of one text sort from the shortest to the longest, so the last to fit is the best.
    ModelPrice best;
    // With the keys "ab" and "abc", the model "abcd" first takes the price of "ab" and then that
    // of "abc". When no key fits, the default price stays.
    for (const auto& [key, price] : prices.models) {
        if (model.startsWith(key))
            best = price;
    }
    return best;
}

} // namespace

void CostSummary::add(const DailyUsage& day, const Prices& prices)
{
    for (const auto& [provider, seconds] : day.audioSeconds) {
        audioSeconds[provider] += seconds;
        // Audio without a request count is priced as 0 requests, so the minimum charge drops out.
        usd += audioCost(provider, seconds, day.requests.contains(provider) ? day.requests.at(provider) : 0, prices);
    }
    for (const auto& [model, usage] : day.tokens) {
        tokens[model] += usage;
        usd += tokenCost(model, usage, prices);
    }
}

double audioCost(const QString& provider, Seconds seconds, qint64 requests, const Prices& prices)
{
    if (provider == u"assemblyai")
        return seconds / 1h * prices.assemblyAIPerHour;
    // The minimum is held against the day's total: at a minimum of 10 seconds, 3 requests of 20
    // seconds in all are billed as 30, and of 45 seconds as 45.
    if (provider == u"groq")
        return std::max(seconds, Seconds(prices.groqMinimumBilledSeconds) * requests) / 1h * prices.groqPerHour;
    if (provider == u"soniox")
        return seconds / 1h * prices.sonioxPerHour;
    return 0;
}

double tokenCost(const QString& model, const TokenUsage& usage, const Prices& prices)
{
    const auto cost = [](qint64 count, double perMillion) { return static_cast<double>(count) * perMillion / 1e6; };
    const ModelPrice price = priceOf(model, prices);
    return cost(usage.input, price.input) + cost(usage.output, price.output) +
           cost(usage.cacheWrite, price.cacheWrite) + cost(usage.cacheRead, price.cacheRead);
}

} // namespace tolvane
