/*
 * Runs the candidate search over small word lists and checks the price, edit count and order of
 * what it finds. Typed text becomes taps, the word list becomes a lexicon, and both go through the
 * search with the test key geometry.
 */
#include "TolvaneCore/Typing/Decoding/CandidateSearch.h"

#include "support/Base/Testing.h"
#include "support/Typing/TableWriter.h"
#include "support/Typing/TestKeyboard.h"

namespace tolvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<Candidate> search(const QString& typed, const WordList& words, const CandidateSearch::Costs& costs = {})
{
    return CandidateSearch::run(tapsOf(typed), tablesOf(words).lexicon, testGeometry(), costs);
}

TEST(CandidateSearch, PricesEachKindOfSlip)
{
    // Costs add up: "wd" misses two letters at -2 each, giving -4. "cafe" does not fold to "café",
    // so it pays for a missing é (-2) and an extra e (-5.5), giving -7.5 and two edits.
    const std::pair<const char*, Candidate> cases[] = {
        {"the", {"the", 0, 0}},  {"thr", {"the", -1.653F, 0}}, {"teh", {"the", -3.5F, 1}}, {"te", {"the", -2, 1}},
        {"th", {"the", -2, 1}},  {"he", {"the", -3, 1}},       {"eel", {"el", -2, 1}},     {"eml", {"el", -5.5F, 1}},
        {"wd", {"word", -4, 2}}, {"tara", {"țară", -0.1F, 0}}, {"café", {"café", 0, 0}},   {"cafe", {"café", -7.5F, 2}},
    };
    for (const auto& [typed, expected] : cases) {
        const auto found = search(typed, {{expected.word, 500}});
        ASSERT_EQ(found.size(), 1) << typed;
        EXPECT_EQ(found[0].word, expected.word);
        EXPECT_NEAR(found[0].touch, expected.touch, 0.001) << typed;
        EXPECT_EQ(found[0].edits, expected.edits) << typed;
    }
}

TEST(CandidateSearch, RanksWholeWordsAndKeepsWithinItsLimits)
{
    const WordList words{{"ta", 100}, {"tă", 700}, {"tâ", 700}, {"tab", 700}, {"tables", 700}};
    const Candidate exact{"ta", 0, 0};
    const Candidate circumflex{"tâ", -0.05F, 0};
    const Candidate breve{"tă", -0.05F, 0};
    const Candidate longer{"tab", -2, 1};

    // The exact spelling stays first despite its low score of 100. A missing mark costs 0.05 and
    // no edit, so both accented words survive maxEdits = 0, while "tab" needs one edit.
    EXPECT_THAT(search("ta", words), ElementsAre(exact, circumflex, breve, longer));
    EXPECT_THAT(search("ta", words, {.maxEdits = 0}), ElementsAre(exact, circumflex, breve));
    EXPECT_THAT(search("ta", words, {.beam = 2}), ElementsAre(exact, circumflex, longer));
    EXPECT_THAT(search("", words), IsEmpty());
}

} // namespace
} // namespace tolvane
