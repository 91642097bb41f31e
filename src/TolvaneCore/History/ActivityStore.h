#pragma once

#include "TolvaneCore/History/HistoryEntry.h"
#include "TolvaneCore/History/WriteBehind.h"

#include <map>
#include <vector>

namespace tolvane {

struct DayActivity {
    qint64 words = 0;
    qint64 dictations = 0;

    DayActivity& operator+=(const DayActivity& other);
    bool operator==(const DayActivity&) const = default;

    static void jsonFields(auto& self, auto& field)
    {
        field("words", self.words);
        field("dictations", self.dictations);
    }
};

/// How much was dictated on each day. Any thread may call it, and only `flush` and destruction wait for the disk.
class ActivityStore {
public:
    [[nodiscard]] static QString fileURL();

    /// How much longer typing these words would have taken than speaking them.
    [[nodiscard]] static double minutesSaved(qint64 words);

    /// Without a path the counts live in memory only.
    explicit ActivityStore(std::optional<QString> path = std::nullopt) : m_days(std::move(path)) {}

    /// Counts one dictation of this many words.
    void record(qint64 words, const QDateTime& date);
    /// Counts the history's entries, unless some day is already stored.
    void seedIfEmpty(const std::vector<HistoryEntry>& entries);

    /// The totals of the month that `date` lies in.
    [[nodiscard]] DayActivity month(const QDateTime& date) const;

    void flush() { m_days.flush(); }
    /// Hears, on the writing thread, whether each write reached the disk.
    void onWritten(std::function<void(bool saved)> listener) { m_days.onWritten(std::move(listener)); }

private:
    using Days = std::map<QString, DayActivity>;

    WriteBehind<Days> m_days;
};

} // namespace tolvane
