/*
 * Counts words and dictations by local day and adds them up by month. `record` and `seedIfEmpty`
 * both add to the day that `dayKey` names, and `month` finds its days by the beginning of their
 * keys.
 */
#include "TolvaneCore/History/ActivityStore.h"

#include "TolvaneCore/History/DayKey.h"
#include "TolvaneCore/History/WordStats.h"
#include "TolvaneCore/Storage/TolvanePaths.h"
#include "TolvaneCore/Text/WordCount.h"

namespace tolvane {

DayActivity& DayActivity::operator+=(const DayActivity& other)
{
    words += other.words;
    dictations += other.dictations;
    return *this;
}

QString ActivityStore::fileURL()
{
    return TolvanePaths::file("activity.json");
}

double ActivityStore::minutesSaved(qint64 words)
{
    constexpr double spokenWordsPerMinute = 130;
    // For 1300 words, this takes 1300 / 130 = 10 minutes of speaking from the typing time.
    return minutesToType(words) - static_cast<double>(words) / spokenWordsPerMinute;
}

void ActivityStore::record(qint64 words, const QDateTime& date)
{
    // The first dictation of a day creates its entry, which starts at zero.
    m_days.change([&](Days& days) { days[dayKey(date)] += {words, 1}; });
}

void ActivityStore::seedIfEmpty(const std::vector<HistoryEntry>& entries)
{
    // One recorded day is enough to keep the history out, so seeding has to come before the first
    // `record`.
    if (entries.empty() || !m_days.value().empty())
        return;
    // As one change, so that the file never holds half of the seed.
    m_days.change([&](Days& days) {
        for (const HistoryEntry& entry : entries)
            days[dayKey(entry.date)] += {Text::wordCount(entry.cleaned), 1};
    });
}

DayActivity ActivityStore::month(const QDateTime& date) const
{
    const QString prefix = monthKey(date);
    DayActivity total;
    for (const auto& [key, day] : m_days.value()) {
        if (key.startsWith(prefix))
            total += day;
    }
    return total;
}

} // namespace tolvane
