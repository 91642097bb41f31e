#include "TolvaneCore/Typing/Words/LanguageGuess.h"
#include "TolvanePlatform/Base/Files.h"
#include "support/Base/Sandbox.h"
#include "support/Base/Testing.h"
#include "support/Typing/TableWriter.h"
#include "support/Typing/TestKeyboard.h"

namespace tolvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Written by hand, so that the readers cannot share a mistake with the tests' writer.
const QByteArray lexiconFile = "TLX1" + QByteArray::fromHex("04000000"
                                                            "0000 0200 01000000 0000 ffff"   // the root
                                                            "6100 0000 ffffff7f bc02 ffff"   // "a", 7.00
                                                            "1902 0100 03000000 0000 ffff"   // "ș"
                                                            "6900 0000 00000000 2c01 ffff"); // "și", 3.00
const QByteArray bigramFile = "TBG1" + QByteArray::fromHex("02000000 02000000 09000000"
                                                           "ca0097780a888bdb 9238830419993fe6" // "a și", "a b"
                                                           "c409 0000"
                                                           "8cec01864cdc63af a5f101864cdf63af" // "a", "b"
                                                           "00000000 07000000"
                                                           "c89969 00 00 62 00" // "și", "b"
                                                           "00 61");            // "a"

QByteArray patched(QByteArray bytes, qsizetype offset, const char* hex)
{
    const QByteArray patch = QByteArray::fromHex(hex);
    return bytes.replace(offset, patch.size(), patch);
}

TEST(Lexicon, ReadsItsFileInPlace)
{
    Files::write(scratchPath("words"), lexiconFile);
    const Lexicon lexicon = Lexicon::fromFile(scratchPath("words")).value();
    Files::remove(scratchPath("words"));

    EXPECT_EQ(lexicon.zipf(u"a"), 700);
    EXPECT_EQ(lexicon.zipf(u"și"), 300);
    EXPECT_EQ(lexicon.node(u"ș"), 2);
    for (const QStringView absent : {u"", u"ș", u"si", u"şi", u"A", u"aa"})
        EXPECT_EQ(lexicon.zipf(absent), std::nullopt) << absent.toString();
}

TEST(Bigrams, ReadsItsFileInPlace)
{
    Files::write(scratchPath("pairs"), bigramFile);
    const Bigrams bigrams = Bigrams::fromFile(scratchPath("pairs")).value();

    EXPECT_EQ(bigrams.score("a", "b"), 0);
    EXPECT_EQ(bigrams.score("a", "și"), -2.5F);
    EXPECT_EQ(bigrams.score("b", "a"), std::nullopt);
    EXPECT_THAT(bigrams.next("a"), ElementsAre("și", "b"));
    EXPECT_THAT(bigrams.next("b"), ElementsAre("a"));
    EXPECT_THAT(bigrams.next("c"), IsEmpty());
}

TEST(WordTables, AHeaderThatDoesNotFitIsRefused)
{
    for (const QByteArray& bytes : {QByteArray("TLX1"), "TLX1" + QByteArray(4, 0), lexiconFile.chopped(1),
                                    lexiconFile + 'x', patched(lexiconFile, 3, "32")})
        EXPECT_FALSE(Lexicon::fromData(bytes)) << bytes.toHex().constData();
    for (const QByteArray& bytes : {QByteArray("TBG1"), bigramFile.chopped(1), bigramFile + 'x',
                                    patched(bigramFile, 3, "32"), patched(bigramFile, 4, "02000080")})
        EXPECT_FALSE(Bigrams::fromData(bytes)) << bytes.toHex().constData();
    EXPECT_FALSE(Lexicon::fromFile(scratchPath("missing")));
    EXPECT_TRUE(Bigrams::fromData("TBG1" + QByteArray(12, 0)));
}

TEST(WordTables, ARangeOutsideTheTableIsEmpty)
{
    constexpr qsizetype firstChildOfRoot = 12;
    for (const char* first : {"03000000", "ffffff7f", "ffffffff"})
        EXPECT_FALSE(Lexicon::fromData(patched(lexiconFile, firstChildOfRoot, first))->node(u"a")) << first;

    constexpr qsizetype secondFollowerOffset = 56;
    const auto bigrams = Bigrams::fromData(patched(bigramFile, secondFollowerOffset, "0a000000"));
    EXPECT_THAT(bigrams->next("a"), IsEmpty());
    EXPECT_THAT(bigrams->next("b"), IsEmpty());
}

TEST(WordTables, EveryWalkThroughACyclicTrieEnds)
{
    // Each node is an "m" that has all the nodes as its children.
    const QByteArray node = QByteArray::fromHex("6d00 c800 00000000 f401 0000");
    LanguageTables cyclic = tablesOf({});
    cyclic.lexicon = Lexicon::fromData("TLX1" + QByteArray::fromHex("c8000000") + node.repeated(200)).value();
    const TypingEngine engine(cyclic, tablesOf({{"man", 500}}), testGeometry());

    EXPECT_FALSE(cyclic.holds(QString(30, u'm'), 1));
    EXPECT_TRUE(engine.nextLetters("").contains(u'm'));
    EXPECT_EQ(engine.result(tapsOf("mmmmm"), {}).typed, "mmmmm");
}

TEST(ShippedWords, APlainLetterStandsForOneWithAMarkButNotTheReverse)
{
    const ShippedWords words{tablesOf({{"și", 700}, {"rar", 399}, {"s-a", 400}}),
                             tablesOf({{"sat", 500}, {"well", 400}, {"known", 500}})};

    EXPECT_TRUE(words.holds(u"si"));
    EXPECT_TRUE(words.holds(u"rar"));
    EXPECT_FALSE(words.holds(u"șat"));
    EXPECT_FALSE(words.holds(u"wel"));
    for (const char* ordinary : {"", "12, 3", "şi", "s-a", "well-known si"})
        EXPECT_TRUE(words.isOrdinary(ordinary)) << ordinary;
    for (const char* unusual : {"rar", "well rar", "well-xyz"})
        EXPECT_FALSE(words.isOrdinary(unusual)) << unusual;
}

TEST(LanguageGuess, FollowsTheWordsAndForgets)
{
    LanguageGuess guess;
    guess.observe("și", 400, std::nullopt);
    guess.observe("de", 500, 300);
    EXPECT_FLOAT_EQ(guess.logOdds, 4);
    guess.observe("xq", std::nullopt, std::nullopt);
    guess.observe("are", 300, 400);
    EXPECT_FLOAT_EQ(guess.logOdds, 1.56F);

    for (int word = 0; word < 20; ++word)
        guess.observe("the", std::nullopt, 400);
    EXPECT_EQ(guess.logOdds, -8);
    EXPECT_NEAR(guess.romanian(), 0.00034, 0.00001);
}

} // namespace
} // namespace tolvane
