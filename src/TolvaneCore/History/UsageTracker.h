#pragma once

#include "TolvaneCore/History/CostSummary.h"
#include "TolvaneCore/History/WordStats.h"
#include "TolvaneCore/History/WriteBehind.h"

namespace tolvane {

/// The ledger, day by day, of what the services consumed and of how much the user dictated. Any thread may call it.
/// Only `flush` and destruction wait for the disk, so recording never holds up a dictation.
class UsageTracker {
public:
    [[nodiscard]] static QString fileURL();

    /// Without a path the ledger lives in memory only.
    explicit UsageTracker(std::optional<QString> path = std::nullopt) : m_days(std::move(path)) {}

    /// Counts one request.
    void recordAudio(const QString& provider, Seconds seconds, const QDateTime& date);
    void recordTokens(const QString& model, const TokenUsage& usage, const QDateTime& date);
    void recordDictation(qint64 words, Seconds spokenSeconds, const QDateTime& date);

    [[nodiscard]] bool hasDictationStats() const;
    /// From the day of `since` on, or over all days.
    [[nodiscard]] WordStats wordStats(const std::optional<QDateTime>& since = std::nullopt) const;

    [[nodiscard]] CostSummary today(const Prices& prices, const QDateTime& now) const;
    [[nodiscard]] CostSummary thisMonth(const Prices& prices, const QDateTime& now) const;
    [[nodiscard]] CostSummary total(const Prices& prices) const;
    /// Over the days whose key passes `include`.
    [[nodiscard]] CostSummary summary(const Prices& prices, const std::function<bool(const QString&)>& include) const;

    void flush() { m_days.flush(); }
    /// Hears, on the writing thread, whether each write reached the disk.
    void onWritten(std::function<void(bool saved)> listener) { m_days.onWritten(std::move(listener)); }

private:
    using Days = std::map<QString, DailyUsage>;

    void mutate(const QDateTime& date, const std::function<void(DailyUsage&)>& change);

    WriteBehind<Days> m_days;
};

} // namespace tolvane
