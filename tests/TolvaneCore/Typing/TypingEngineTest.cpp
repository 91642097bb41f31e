#include "TolvaneCore/Typing/Decoding/TypingEngine.h"

#include "TolvaneCore/Typing/Decoding/Ranking.h"
#include "support/Base/Testing.h"
#include "support/Typing/TableWriter.h"
#include "support/Typing/TestKeyboard.h"

namespace tolvane {
namespace {

using testing::ElementsAre;
using testing::FloatEq;
using testing::IsEmpty;
using testing::Pair;

TypingEngine engineOf(const WordList& romanian, const WordList& english, const std::vector<WordPair>& pairs = {})
{
    return {tablesOf(romanian), tablesOf(english, pairs), testGeometry()};
}

struct Case {
    const char* why;
    const char* typed;
    /// Empty when the word is to be left alone.
    const char* correction;
    WordList romanian;
    WordList english;
    TypingContext context;
    std::vector<WordPair> pairs;
};

void expectCorrections(const std::vector<Case>& cases)
{
    for (const Case& test : cases) {
        const auto result = engineOf(test.romanian, test.english, test.pairs).result(tapsOf(test.typed), test.context);
        EXPECT_EQ(result.correction.value_or(""), test.correction) << test.typed << ": " << test.why;
    }
}

const TypingContext sentenceStart{.atSentenceStart = true};

TEST(TypingEngine, CorrectsAnUnknownWordOnlyWhenItIsSure)
{
    const WordList the{{"the", 750}};
    expectCorrections({
        {"a swap", "teh", "the", {}, the},
        {"just enough lead", "teh", "the", {}, {{"the", 400}}},
        {"too little lead", "teh", "", {}, {{"the", 390}}},
        {"a capital needs more", "Teh", "", {}, {{"the", 400}}, sentenceStart},
        {"a sentence's capital", "Teh", "The", {}, the, sentenceStart},
        {"a name", "Teh", "", {}, the},
        {"an inner capital", "tEh", "", {}, the},
        {"a digit", "the1", "", {}, the},
        {"the user's own word", "teh", "", {}, the, {.personal = {"teh"}}},
        {"two letters of a short word", "yhi", "", {}, {{"thu", 750}}},
        {"two letters of a longer one", "qorf", "word", {}, {{"word", 600}}},
        {"two letters of a capitalised one", "Qorf", "", {}, {{"word", 600}}, sentenceStart},
        {"shorthand", "pls", "", {}, {{"plus", 600}}},
        {"a slip off the vowel", "thr", "the", {}, the},
        {"down to one letter", "aa", "", {}, {{"a", 750}}},
        {"a form beats a likelier word", "tara", "țară", {{"țară", 400}, {"tare", 750}}},
        {"one form is clearly ahead", "tara", "țară", {{"țară", 550}, {"țara", 500}}},
        {"two forms are too close", "tara", "", {{"țară", 520}, {"țara", 500}}},
        {"rare in the other language", "teh", "the", {{"teh", 300}}, the, {.language = {-3}}},
        {"but the language is not firm", "teh", "", {{"teh", 300}}, the, {.language = {-2.9F}}},
    });
}

TEST(TypingEngine, ReplacesARealWordOnlyByItsDiacriticsOrAWordThatFitsFarBetter)
{
    const WordList cat{{"cat", 500}, {"car", 600}};
    const TypingContext afterMy{.previous = "My"};
    expectCorrections({
        {"the form leads", "sa", "să", {{"sa", 550}, {"să", 600}}},
        {"by too little", "sa", "", {{"sa", 570}, {"să", 600}}},
        {"a rare foreign form", "in", "", {{"în", 499}}, {{"in", 400}}},
        {"a common foreign form", "in", "în", {{"în", 500}}, {{"in", 400}}},
        {"a form the other language lacks is not rare there", "si", "și", {{"si", 450}, {"și", 700}}},
        {"the neighbour fits", "cat", "car", {}, cat, afterMy, {{"my", "car", -0.5F}}},
        {"not well enough", "cat", "", {}, cat, afterMy, {{"my", "car", -1.5F}}},
        {"so does the typed word", "cat", "", {}, cat, afterMy, {{"my", "car", -0.5F}, {"my", "cat", -6}}},
        {"a capital", "Cat", "", {}, cat, afterMy, {{"my", "car", -0.5F}}},
        {"it takes an edit", "cat", "", {}, {{"cat", 500}, {"cart", 700}}, afterMy, {{"my", "cart", 0}}},
    });
}

TEST(TypingEngine, SplitsWordsThatRanTogether)
{
    const WordList english{{"hello", 500}, {"world", 500}, {"it", 700}, {"is", 700}, {"rare", 349}, {"today", 400}};
    expectCorrections({
        {"two words", "hellobworld", "hello world", {}, english},
        {"three", "hellobworldntoday", "hello world today", {}, english},
        {"not above the space bar", "helloqworld", "", {}, english},
        {"a rare side", "hellobrare", "", {}, english},
        {"short sides", "itbis", "", {}, english},
        {"short sides that make a pair", "itbis", "it is", {}, english, {}, {{"it", "is"}}},
        {"a capital", "Hellobworld", "", {}, english, sentenceStart},
        {"a capital and a pair", "Hellobworld", "Hello world", {}, english, sentenceStart, {{"hello", "world"}}},
        {"a name", "Hellobworld", "", {}, english, {}, {{"hello", "world"}}},
        {"sides gain diacritics", "faramtara", "fără țară", {{"fără", 600}, {"țară", 500}}},
        {"two languages", "hellobtara", "hello țară", {{"țară", 420}}, english},
        {"two languages need more", "todaybtara", "", {{"țară", 420}}, english},
        {"the commoner cut", "abcnmdef", "abcn def", {}, {{"abc", 400}, {"mdef", 400}, {"abcn", 400}, {"def", 401}}},
        {"the earlier of equals",
         "abcnmdef",
         "abc mdef",
         {},
         {{"abc", 400}, {"mdef", 400}, {"abcn", 400}, {"def", 400}}},
    });

    std::vector<Tap> twoLettersInOneTap = tapsOf("hellobworl");
    twoLettersInOneTap.back().letter = "ld";
    EXPECT_EQ(engineOf({}, english).result(twoLettersInOneTap, {}).correction, std::nullopt);
}

TEST(TypingEngine, SplitsALongRunOfOneLetter)
{
    const auto engine = engineOf({}, {{"mm", 400}, {"mmm", 400}, {"mmmm", 400}, {"mmmmm", 400}});
    EXPECT_EQ(engine.result(tapsOf(QString(32, u'm')), {}).correction, QString("mm ").repeated(7) + "mmmmm mmmmm");
    EXPECT_EQ(engine.result(tapsOf(QString(33, u'm')), {}), TypingResult{QString(33, u'm')});
}

TEST(TypingEngine, SuggestsThreeOtherWordsAndCorrectsToNoneOfTheUsersOwn)
{
    const auto engine = engineOf({}, {{"he", 700}, {"the", 750}, {"her", 640}, {"hen", 500}, {"hem", 300}});
    const TypingResult result = engine.result(tapsOf("He"), {});
    EXPECT_EQ(result, (TypingResult{"He", "The", {"Her", "Hen"}}));
    EXPECT_THAT(result.barWords({}, {}), ElementsAre("He", "The"));
    EXPECT_THAT(result.barWords("Ha", "Ho"), ElementsAre("He", "Ha"));

    EXPECT_EQ(engine.result(tapsOf("tolvnae"), {.personal = {"Tolvane"}}), (TypingResult{"tolvnae", "tolvane"}));
    EXPECT_EQ(engine.result({}, {}), TypingResult{});

    std::vector<Tap> deliberate = tapsOf("teh");
    deliberate[1].chosen = true;
    EXPECT_EQ(engine.result(deliberate, {}).best, "the");
    EXPECT_EQ(engine.result(deliberate, {}).correction, std::nullopt);
}

TEST(TypingEngine, ScoresAreOnTheScaleThatTheMarginsWereTunedFor)
{
    const auto engine = engineOf({{"radu", 400}}, {{"radu", 500}}, {{"cu", "radu", -2}});
    const auto taps = tapsOf("rdau");
    TypingContext context{.personal = {"radu"}};
    const auto scores = [&] {
        const TypedWord typed(taps, context);
        const Ranker ranker(engine, typed, context);
        return std::vector{ranker.shippedWords(taps).at(0).score, ranker.withPersonalWords({}).at(0).score,
                           ranker.unknownWordScore()};
    };
    EXPECT_THAT(scores(), testing::Pointwise(testing::FloatNear(0.001), {-11.7001, -12.8683, -14.6474}));

    context.previous = "Cu";
    context.pairs.learn("cu Radu");
    EXPECT_THAT(scores(), testing::Pointwise(testing::FloatNear(0.001), {-15.3053, -19.9274, -22.7065}));
}

TEST(TypingEngine, CountsChangedLetters)
{
    const std::tuple<const char*, const char*, int> cases[] = {{"țară", "tara", 0}, {"é", "e\u0301", 0},
                                                               {"ab", "ba", 1},     {"ca", "abc", 3},
                                                               {"abc", "", 3},      {"", "👍🏽", 1}};
    for (const auto& [from, to, changed] : cases)
        EXPECT_EQ(TypingEngine::changedLetters(from, to), changed) << from << " to " << to;
}

TEST(TypingEngine, PredictsFromTheLikelierLanguageFirst)
{
    const TypingEngine engine(tablesOf({}, {{"a", "fost"}, {"a", "spus"}, {"a", "zis"}, {"și", "eu"}}),
                              tablesOf({}, {{"a", "lot"}}), testGeometry());
    EXPECT_THAT(engine.predictions("A", {0}), ElementsAre("fost", "spus"));
    EXPECT_THAT(engine.predictions("a", {-0.1F}), ElementsAre("lot"));
    EXPECT_THAT(engine.predictions("Şi", {-8}), ElementsAre("eu"));
    EXPECT_THAT(engine.predictions("b", {}), IsEmpty());
}

TEST(TypingEngine, WeighsTheNextLetterByTheUsesOfEveryWordBehindIt)
{
    const auto engine = engineOf({{"că", 400}, {"cășe", 300}, {"cas", 300}}, {{"case", 400}, {"caé", 300}});
    const auto share = [](auto key, float odds) { return Pair(key, FloatEq(odds)); };

    EXPECT_THAT(engine.nextLetters("Ca"), ElementsAre(share(u's', 12.0F / 13), share(u'é', 1.0F / 13)));
    EXPECT_THAT(engine.nextLetters("x"), IsEmpty());
    EXPECT_THAT(engine.likelyLetters(tapsOf("ca")),
                ElementsAre(share(" ", 10.0F / 23), share("e", 1.0F / 13), share("s", 12.0F / 13)));
    EXPECT_THAT(engine.likelyLetters(tapsOf("case")), ElementsAre(share(" ", 1)));
    EXPECT_THAT(engine.likelyLetters(std::vector<Tap>{{"c"}}), IsEmpty());
    EXPECT_THAT(engine.likelyLetters(std::vector<Tap>{{"c", 1, 1, true}}), IsEmpty());
}

} // namespace
} // namespace tolvane
