/*
 * Checks how recorded audio, tokens and dictations are summed by period and priced. Prices are
 * passed in when a total is asked for, so the tracker itself holds amounts and not costs. The
 * later tests go through the file, where a tracker has to be destroyed before another reads what
 * it recorded.
 */
#include "TolvaneCore/History/UsageTracker.h"

#include "TolvanePlatform/Base/Files.h"
#include "TolvanePlatform/Base/Parallel.h"
#include "support/Base/Testing.h"

namespace tolvane {
namespace {

const QDateTime firstOfMarch(QDate(2026, 3, 1), QTime(0, 0));

TEST(UsageTracker, PricesEachPeriodWithTheMinimumPerRequest)
{
    // 3600 dollars an hour is one dollar a second, so each cost below equals the seconds billed.
    const Prices dollarASecond{.assemblyAIPerHour = 3600, .groqPerHour = 3600, .sonioxPerHour = 3600};
    UsageTracker usage;
    usage.recordAudio("groq", 25s, firstOfMarch.addSecs(-1));
    for (const char* provider : {"groq", "groq", "assemblyai", "unpriced"})
        usage.recordAudio(provider, 3s, firstOfMarch);
    usage.recordAudio("soniox", 7s, firstOfMarch.addDays(1));

    // Each 3 s groq request is billed as 10 s, so the day costs 10 + 10 + 3, and the unpriced
    // provider adds nothing. Soniox brings the month to 30, and the 25 s from February bring the
    // total to 55.
    EXPECT_DOUBLE_EQ(usage.today(dollarASecond, firstOfMarch).usd, 23);
    EXPECT_DOUBLE_EQ(usage.thisMonth(dollarASecond, firstOfMarch).usd, 30);
    EXPECT_DOUBLE_EQ(usage.total(dollarASecond).usd, 55);
    EXPECT_EQ(usage.total(dollarASecond).audioSeconds.at("unpriced"), 3s);
}

TEST(UsageTracker, AModelIsPricedByItsLongestKnownBeginning)
{
    // Both names begin "m-1-dated", and the longer one must win. Powers of ten give each kind of
    // token its own digit: 1×1 + 2×10 + 3×100 + 4×1000 is 4321 millionths of a dollar per call.
    const Prices prices{
        .models = {{"m", {9, 9, 9, 9}}, {"m-1", {.input = 1, .cacheWrite = 100, .cacheRead = 1000, .output = 10}}}};
    UsageTracker usage;
    for (const char* model : {"m-1-dated", "m-1-dated", "other"})
        usage.recordTokens(model, {1, 2, 3, 4}, firstOfMarch);

    EXPECT_DOUBLE_EQ(usage.total(prices).usd, 2 * 4321e-6);
    EXPECT_EQ(usage.total(prices).tokens.at("m-1-dated"), (TokenUsage{2, 4, 6, 8}));
}

TEST(UsageTracker, EveryRecordFromEveryThreadReachesTheFile)
{
    {
        UsageTracker usage(UsageTracker::fileURL());
        EXPECT_FALSE(usage.hasDictationStats());
        usage.recordDictation(10, 60s, firstOfMarch.addSecs(-1));
        // Ten words in a full minute save no time, and the figure stops at zero instead of going
        // negative.
        EXPECT_EQ(usage.wordStats().minutesSaved(), 0);
        forEachInParallel(100, 4, {},
                          [&](std::size_t, const std::stop_token&) { usage.recordDictation(40, 30s, firstOfMarch); });
    }
    // Asking for the first of March leaves out the ten words recorded one second earlier, so 100
    // calls of 40 words and 30 s remain.
    const WordStats stats = UsageTracker(UsageTracker::fileURL()).wordStats(firstOfMarch.addSecs(3600));
    EXPECT_EQ(stats, (WordStats{4000, 100, 3000s}));
    EXPECT_DOUBLE_EQ(stats.minutesSaved(), 50);
}

TEST(UsageTracker, ABadValueCostsOnlyItsOwnKey)
{
    // The text in place of seconds counts as zero and the incomplete token record is dropped,
    // while the words and dictations beside them are kept.
    Files::write(
        UsageTracker::fileURL(),
        R"({"2026-03-01": {"words": 5, "dictations": 1, "spokenSeconds": "x", "tokens": {"m": {"input": 1}}}})");
    const UsageTracker usage(UsageTracker::fileURL());
    EXPECT_TRUE(usage.hasDictationStats());
    EXPECT_EQ(usage.wordStats(), (WordStats{5, 1, 0s}));
    EXPECT_TRUE(usage.total({}).tokens.empty());
}

} // namespace
} // namespace tolvane
