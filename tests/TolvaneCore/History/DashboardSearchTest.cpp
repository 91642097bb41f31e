/*
 * Checks what a dashboard query finds among notes, dictation history and dictionary words, which
 * run() takes together and returns as separate lists.
 */
#include "TolvaneCore/History/DashboardSearch.h"

#include "support/Base/Testing.h"
#include "support/Notes/SampleNotes.h"

namespace tolvane {
namespace {

TEST(DashboardSearch, IgnoresCaseAndRomanianDiacriticsOnly)
{
    // Comma, cedilla and combining forms of the Romanian letters are equal to the plain letter,
    // but the accent in "café" still counts. The query is trimmed at its ends only, and a blank
    // one finds nothing.
    const std::vector<std::tuple<QString, QString, bool>> cases{
        {" Ședință\n", "o sedinta", true},
        {"Ședință", "ŞEDINŢĂ", true},
        {"sedinta", "s\u0326edint\u0326a\u0306", true},
        {"sedinta", "„Ședința” 🎉", true},
        {"ПРИВЕТ", "привет", true},
        {"İzmir", "İZMIR", true},
        {"CAFÉ", "café", true},
        {"cafe", "café", false},
        {"ab cd", "ab  cd", false},
        {" \n", "a b", false},
    };
    for (const auto& [query, text, found] : cases)
        EXPECT_EQ(DashboardSearch::run(query, {}, {}, {text}).words.size(), found) << query << " in " << text;
}

TEST(DashboardSearch, LooksAtTitleSummaryLinesAndFinalTexts)
{
    const MeetingSegment line{.text = "the plan"};
    // "Lines" matches in two of its segments and must still be listed once.
    std::vector notes{sampleNote("Lines", 1, {{}, line, line}), sampleNote("No"), sampleNote("Plan"),
                      sampleNote("Sum")};
    notes.back().summary = "planned";
    // Only the cleaned text is searched, so the entry that has nothing but raw text is not found.
    const std::vector<HistoryEntry> history{{.raw = "plan"}, {.cleaned = "Plan."}};

    const auto results = DashboardSearch::run("plan", notes, history, {});
    EXPECT_EQ(titlesOf(results.meetings), (QStringList{"Lines", "Plan", "Sum"}));
    EXPECT_EQ(results.dictations, std::vector{history[1]});
}

} // namespace
} // namespace tolvane
