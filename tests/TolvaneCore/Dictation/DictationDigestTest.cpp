#include "TolvaneCore/Dictation/DictationDigest.h"

#include "DictationTest.h"
#include "TolvaneCore/Notes/SummaryLanguage.h"

namespace tolvane {
namespace {

using Digest = DictationTest;

// Days past 31 run on into April, so march(32) is 1 April. Adding days to the date, not hours to a
// time, keeps each start at local midnight across the clock change.
QDateTime march(int day, int hour = 0)
{
    return QDate(2026, 3, 1).addDays(day - 1).startOfDay().addSecs(hour * 3600L);
}

HistoryEntry said(const QDateTime& date, const QString& text, const std::optional<QString>& app = std::nullopt)
{
    return {.date = date, .cleaned = text, .appName = app};
}

TEST(DigestPeriod, CoversWholeLocalDays)
{
    // The clocks go forward on Sunday the 29th.
    qputenv("TZ", "Europe/Bucharest");
    using enum DigestPeriod::Kind;
    // Given with its ends the wrong way round and at odd hours. The interval still covers 2 to 5
    // March in full and ends at the start of the 6th, while the title keeps the order given.
    const DigestPeriod backwards{custom, march(5, 9), march(2, 20)};
    const std::pair<DigestPeriod, DateInterval> cases[] = {
        {{today}, {march(30), march(31)}},    {{yesterday}, {march(29), march(30)}},
        {{thisWeek}, {march(30), march(37)}}, {{last7Days}, {march(24), march(31)}},
        {{thisMonth}, {march(1), march(32)}}, {backwards, {march(2), march(6)}},
    };
    // 01:00 on Monday the 30th is still Sunday in UTC, so days taken from UTC would all be off by
    // one.
    const QDateTime now = march(30, 1).toUTC();
    for (const auto& [period, expected] : cases)
        EXPECT_EQ(period.interval(now, QLocale("ro_RO")), expected) << period.title();
    // The week starts on Sunday here and on Monday in the Romanian locale above.
    EXPECT_EQ(DigestPeriod{thisWeek}.interval(now, QLocale("en_US")).start, march(29));
    EXPECT_EQ(backwards.title(), "Mar 5, 2026 – Mar 2, 2026");
}

TEST_F(Digest, SendsThePeriodsNewestDictationsOldestFirst)
{
    // The entries come in newest first and go out oldest first. The end of the interval is
    // exclusive, so "late" at midnight on the 3rd is left out.
    const auto entries = DictationDigest::entries(
        {said(march(3), "late"), said(march(2, 14), "trei 🎉", "Mail"), said(march(2, 9), "doi"), said(march(2), "unu")},
        {march(2), march(3)});
    const QString newest = "[2026-03-02 09:00] (?) doi\n[2026-03-02 14:00] (Mail) trei 🎉\n</dictari>";
    // 87 is just enough for the three lines, the tags around them not counted. With 86 the oldest
    // goes and a sentence says where the rest begins.
    EXPECT_EQ(DictationDigest::userMessage(entries, 87).text, "<dictari>\n[2026-03-02 00:00] (?) unu\n" + newest);
    EXPECT_EQ(DictationDigest::userMessage(entries, 86).text,
              "The period is long: only the dictations from 2026-03-02 09:00 on are included.\n\n<dictari>\n" + newest);
    // Even when nothing fits, the newest dictation is kept.
    EXPECT_EQ(DictationDigest::userMessage(entries, 1).keptFrom, march(2, 14));
}

TEST_F(Digest, SummarisesInTheLanguageThatWasDictated)
{
    UsageTracker usage;
    const auto llm = TolvaneFactory::languageModel(settings, keys);
    const auto summarize = [&](const std::vector<HistoryEntry>& entries, const QStringList& codes) {
        return DictationDigest::summarize(entries, *llm, "model", &usage, SpokenLanguages(codes), {}).text;
    };
    // The reply is the system prompt itself, so the summary shows which prompt was sent.
    services.anthropic.answerWith([](const AnthropicStandIn::Prompt& prompt) { return prompt.system; });

    EXPECT_THROW(summarize({}, {}), DictationDigestError);
    EXPECT_THAT(summarize({said(march(2), "Îți trimit oferta revizuită până vineri seara.")}, {"ro", "en"}),
                HasText("Rezumi ce a dictat"));
    EXPECT_EQ(summarize({said(march(2), "I will send you the revised offer by Friday.")}, {"ro", "en"}),
              SummaryLanguage::digestPrompt("en"));
    EXPECT_EQ(summarize({said(march(2), "Ich schicke dir das neue Angebot bis Freitag.")}, {"de"}),
              SummaryLanguage::digestPrompt("de"));
    // Three summaries at 5 tokens each; the empty call threw and added nothing.
    EXPECT_EQ(usage.total({}).tokens.at("model").output, 15);
}

} // namespace
} // namespace tolvane
