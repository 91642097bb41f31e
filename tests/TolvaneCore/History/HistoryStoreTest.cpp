/*
 * Checks that dictation history and the daily activity counts survive a round trip through their
 * files. A second store opened on the same path plays the part of the next launch, so the first
 * must have written its data by then, through flush() or by being destroyed.
 */
#include "TolvaneCore/History/HistoryStore.h"

#include "TolvaneCore/History/ActivityStore.h"
#include "TolvanePlatform/Base/Files.h"
#include "support/Base/Testing.h"

namespace tolvane {
namespace {

QDateTime midnight(int month, int day)
{
    return {QDate(2026, month, day), QTime(0, 0)};
}

HistoryEntry entry(const QString& text, const QDateTime& date = midnight(3, 1))
{
    return {.id = QUuid::createUuid(), .date = date, .cleaned = text, .latencies = {.llm = 0.8124s}};
}

TEST(HistoryStore, KeepsTheNewestTwoHundredOnDiskUntilCleared)
{
    HistoryStore store(HistoryStore::fileURL());
    // Adds 201 entries, so "0" falls out and "200" to "1" remain, newest first.
    for (int number = 0; number <= 200; ++number)
        store.add(entry(QString::number(number)));
    store.flush();

    const auto stored = HistoryStore(HistoryStore::fileURL()).entries();
    EXPECT_EQ(stored, store.entries());
    ASSERT_EQ(stored.size(), 200);
    EXPECT_EQ(stored.front().cleaned, "200");
    EXPECT_EQ(stored.back().cleaned, "1");
    // The 0.8124 s set by entry() is shown as 812 ms, and phases that were not measured as a dash.
    EXPECT_EQ(stored.back().latencies.summary(), "STT - · LLM 812 ms · insert - · total -");

    store.clear();
    store.flush();
    EXPECT_EQ(Json::parse(Files::read(HistoryStore::fileURL())), QJsonArray());
}

TEST(HistoryStore, AnUnreadableFileIsKeptAside)
{
    // Still valid JSON, but with a style the reader does not know, which makes the whole file
    // unreadable.
    const QByteArray unknownStyle = Json::toBytes(std::vector{entry("old")}).replace("default", "standard");
    Files::write(HistoryStore::fileURL(), unknownStyle);
    HistoryStore(HistoryStore::fileURL()).add(entry("new"));

    EXPECT_EQ(Files::read(HistoryStore::fileURL() + ".unreadable"), unknownStyle);
    EXPECT_EQ(HistoryStore(HistoryStore::fileURL()).entries().size(), 1);
}

TEST(ActivityStore, IsSeededOnceAndSumsByLocalMonth)
{
    // The second entry falls one second before March in local time and so belongs to February.
    const std::vector history{entry("one two"), entry("three", midnight(3, 1).addSecs(-1))};
    ActivityStore(ActivityStore::fileURL()).seedIfEmpty(history);

    ActivityStore store(ActivityStore::fileURL());
    // The store already has data, so this must add nothing. March then holds 2 seeded and 10
    // recorded words in 2 dictations.
    store.seedIfEmpty(history);
    store.record(10, midnight(3, 31));
    EXPECT_EQ(store.month(midnight(3, 15)), (DayActivity{12, 2}));
    EXPECT_EQ(store.month(midnight(2, 15)), (DayActivity{1, 1}));
    EXPECT_DOUBLE_EQ(ActivityStore::minutesSaved(520), 9);
}

} // namespace
} // namespace tolvane
