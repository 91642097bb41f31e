/*
 * Keeps a ledger of use by local day and derives word statistics and costs from it. What is
 * recorded goes through `mutate`, which finds the day and changes it in one step, and the cost
 * reports go through `summary` with a test on the day's key. Prices are applied when a report is
 * asked for and not when use is recorded, so new prices also change the cost of past days.
 */
#include "TolvaneCore/History/UsageTracker.h"

#include "TolvaneCore/History/DayKey.h"
#include "TolvaneCore/Storage/TolvanePaths.h"

namespace tolvane {

QString UsageTracker::fileURL()
{
    return TolvanePaths::file("usage.json");
}

void UsageTracker::recordAudio(const QString& provider, Seconds seconds, const QDateTime& date)
{
    mutate(date, [&](DailyUsage& day) {
        day.audioSeconds[provider] += seconds;
        // Each call counts as one request, which `audioCost` needs for Groq's minimum charge.
        ++day.requests[provider];
    });
}

void UsageTracker::recordTokens(const QString& model, const TokenUsage& usage, const QDateTime& date)
{
    mutate(date, [&](DailyUsage& day) { day.tokens[model] += usage; });
}

void UsageTracker::recordDictation(qint64 words, Seconds spokenSeconds, const QDateTime& date)
{
    mutate(date, [&](DailyUsage& day) {
        day.words += words;
        ++day.dictations;
        day.spokenSeconds += spokenSeconds;
    });
}

bool UsageTracker::hasDictationStats() const
{
    // Days that hold only audio or tokens do not count.
    return std::ranges::any_of(m_days.value(), [](const auto& entry) { return entry.second.dictations > 0; });
}

WordStats UsageTracker::wordStats(const std::optional<QDateTime>& since) const
{
    // The day of `since` counts in full, whatever its time. Without `since` the key is empty, and
    // no key sorts before that, so every day counts.
    const QString first = since ? dayKey(*since) : QString();
    WordStats stats;
    for (const auto& [key, day] : m_days.value()) {
        if (key < first)
            continue;
        stats.words += day.words;
        stats.dictations += day.dictations;
        stats.spokenSeconds += day.spokenSeconds;
    }
    return stats;
}

CostSummary UsageTracker::today(const Prices& prices, const QDateTime& now) const
{
    return summary(prices, [day = dayKey(now)](const QString& key) { return key == day; });
}

CostSummary UsageTracker::thisMonth(const Prices& prices, const QDateTime& now) const
{
    return summary(prices, [month = monthKey(now)](const QString& key) { return key.startsWith(month); });
}

CostSummary UsageTracker::total(const Prices& prices) const
{
    return summary(prices, [](const QString&) { return true; });
}

CostSummary UsageTracker::summary(const Prices& prices, const std::function<bool(const QString&)>& include) const
{
    CostSummary sum;
    for (const auto& [key, day] : m_days.value()) {
        if (include(key))
            sum.add(day, prices);
    }
    return sum;
}

void UsageTracker::mutate(const QDateTime& date, const std::function<void(DailyUsage&)>& change)
{
    // The first record of a day creates it with zeros.
    m_days.change([&](Days& days) { change(days[dayKey(date)]); });
}

} // namespace tolvane
