/*
 * Types key strings into a simulated field and checks the resulting text, the reports made as
 * words end, and what is remembered about rejected corrections. A correction happens when a word
 * is finished, and a backspace straight after it brings the typed word back. CorrectionMemory
 * holds such take-backs and UndoCounts stores them, while WordTracker follows the taps behind the
 * current word. The later tests drive those classes directly.
 */
#include "TolvanePlatform/Base/Files.h"
#include "support/Base/Testing.h"
#include "support/Typing/TableWriter.h"
#include "support/Typing/TestKeyboard.h"

namespace tolvane {
namespace {

using testing::ElementsAre;
using Entry = UndoCounts::Entry;
using Finished = WordEnder::Finished;

// Returns a new keyboard with separate Romanian and English tables. The scores matter: "cat" at
// 520 narrowly beats "car" at 500 until learned pairs say otherwise.
TestKeyboard keyboard()
{
    return TestKeyboard(
        {tablesOf({{"și", 750}, {"mâine", 550}, {"acasă", 550}}),
         tablesOf({{"the", 750}, {"red", 500}, {"hello", 500}, {"world", 500}, {"cat", 520}, {"car", 500}}),
         testGeometry()});
}

TEST(Keyboard, ACorrectionIsTakenBackAndStaysRefusedAfterAReload)
{
    TestKeyboard first = keyboard();
    EXPECT_EQ(first.type("teh "), "the ");
    // The backspace removes the space and the correction together, and the refused word then
    // survives the next space.
    EXPECT_EQ(first.type("\b"), "teh");
    EXPECT_EQ(first.type(" "), "teh ");
    // Reports come only from word ends and take-backs, not from each key. The first take-back
    // reports nothing kept, since one is not enough to earn the word.
    EXPECT_THAT(first.reports, ElementsAre(Finished{"the", {}, true}, Finished{}, Finished{"teh", {}, true}));
    first.memory.undos().save(UndoCounts::fileURL());

    TestKeyboard reloaded = keyboard();
    reloaded.memory.restore(UndoCounts::load(UndoCounts::fileURL()));
    // A single take-back holds only in its own field, so the reloaded keyboard borrows that
    // field's ID and keeps its own for the next step.
    const auto otherField = std::exchange(reloaded.fieldID, first.fieldID);
    EXPECT_EQ(reloaded.type("teh\n"), "teh\n");

    // In another field it is corrected once more, and the second take-back earns the word for good.
    reloaded.fieldID = otherField;
    EXPECT_EQ(reloaded.type("Teh,"), "teh\nThe,");
    EXPECT_EQ(reloaded.type("\b "), "teh\nTeh ");
    // The word is kept in lower case although "Teh" was typed. It is reported once: the later use
    // in a new field is left alone without another report.
    EXPECT_EQ(reloaded.reports.back().kept, "teh");
    reloaded.fieldID = QUuid::createUuid();
    EXPECT_EQ(reloaded.type("teh "), "teh\nTeh teh ");
    EXPECT_EQ(reloaded.reports.back().kept, std::nullopt);
}

TEST(Keyboard, TypesAsExpected)
{
    // A full stop alone does not trigger the correction, as "teh.com" shows; the space after it
    // does. In "teh \b\bh " the first backspace restores "teh", the second leaves "te", and the
    // new h makes a freshly typed word that may be corrected again. In "teh red \b" the last word
    // was not corrected, so only the space goes.
    const std::pair<const char*, const char*> cases[] = {
        {"Si maine acasa!", "Și mâine acasă!"},
        {"hellobworld ", "hello world "},
        {"hellobworld \b", "hellobworld"},
        {"teh.", "teh."},
        {"teh. ", "the. "},
        {"teh:\n", "the:\n"},
        {"teh. \b", "teh."},
        {"teh.com ", "teh.com "},
        {"teh.. ", "teh.. "},
        {"me@teh ", "me@teh "},
        {"teh red \b", "the red"},
        {"teh \b\bh ", "the "},
    };
    for (const auto& [keys, text] : cases)
        EXPECT_EQ(keyboard().type(keys), text) << keys;
}

TEST(Keyboard, ATakeBackThatLeavesTheMarkReportsTheEarnedWordAtOnce)
{
    TestKeyboard keys = keyboard();
    // One earlier take-back is planted and settled, so the one typed below is the second and earns
    // the word.
    keys.memory.undone("teh", QUuid::createUuid(), false);
    keys.memory.stood("teh");
    keys.type("teh. \b");
    EXPECT_THAT(keys.reports, ElementsAre(Finished{}, Finished{"the"}, Finished{"", "teh"}));
    // An earned word is no longer pending, so a later edit has nothing to withdraw.
    EXPECT_FALSE(keys.memory.wordChanged());
}

TEST(Keyboard, NothingIsReplacedOnceTheCursorHasMoved)
{
    for (const auto& [first, then, text] : {std::tuple{"teh.", " ", "teh. "}, {"teh ", "\b", "the"}}) {
        TestKeyboard keys = keyboard();
        keys.type(first);
        // Text after the cursor stands for a moved cursor. The space then corrects nothing, and
        // the backspace deletes just the space and counts no take-back.
        keys.field.after = "elsewhere";
        EXPECT_EQ(keys.type(then), text);
        EXPECT_TRUE(keys.memory.undos().isEmpty());
    }
}

TEST(Keyboard, LearnedPairsChangeTheRanking)
{
    EXPECT_EQ(keyboard().type("red ca "), "red cat ");

    TestKeyboard taught = keyboard();
    taught.context.pairs.learn("The red car.");
    EXPECT_EQ(taught.type("red ca "), "red car ");
}

TEST(CorrectionMemory, EditingARestoredWordWithdrawsItsTakeBack)
{
    const QUuid field = QUuid::createUuid();
    CorrectionMemory memory;
    // The result tells whether the word is now earned: false for the first take-back, true for the
    // second.
    EXPECT_FALSE(memory.undone("McKay", field, true));
    EXPECT_TRUE(memory.isRefused("mckay", std::nullopt));
    EXPECT_TRUE(memory.undone("McKay", QUuid::createUuid(), true));
    // Asked on a copy, so the pending take-back in memory is still there to be withdrawn below.
    // The answer has the spelling that was taken back, not the one passed in.
    EXPECT_EQ(CorrectionMemory(memory).stood("mckay"), "McKay");

    // Withdrawing works once and removes just the second take-back, so the count falls from 2 to 1
    // and the entry shows the first field again.
    EXPECT_TRUE(memory.wordChanged());
    EXPECT_FALSE(memory.wordChanged());
    EXPECT_EQ(memory.stood("McKay"), std::nullopt);
    EXPECT_THAT(memory.undos().entries(), ElementsAre(Entry{"mckay", 1, field}));
}

TEST(UndoCounts, KeepsTheMostRecentWordsAndTheLargerCounts)
{
    // Case is ignored, so "A" and "a" are one word and end up with 2, and the entry with count 0
    // is dropped.
    Files::write(UndoCounts::fileURL(), R"([{"word": "A", "count": 5}, {"word": "gone", "count": 0},
        {"word": "b", "count": 1}, {"word": "c", "count": 1}, {"word": "a", "count": 2}])");
    UndoCounts counts = UndoCounts::load(UndoCounts::fileURL());
    UndoCounts other;
    for (const char* word : {"B", "b", "c"})
        other.add(word, std::nullopt);
    // Joining takes the larger count, not the sum: c has 1 on both sides and stays 1 in its place,
    // while b rises to 2 and moves to the most recent end.
    counts.join(other);
    EXPECT_THAT(counts.entries(), ElementsAre(Entry{"c", 1}, Entry{"a", 2}, Entry{"b", 2}));

    // Adds limit - 2 words to the three present, one too many, so the oldest, c, is dropped and a
    // remains.
    for (std::size_t number = 2; number < UndoCounts::limit; ++number)
        counts.add(QString::number(number), std::nullopt);
    EXPECT_EQ(counts.count("c"), 0);
    EXPECT_EQ(counts.count("A"), 2);
}

TEST(WordTracker, KeepsItsTapsUntilTheFieldShowsAnotherWord)
{
    WordTracker tracker;
    for (const Tap& tap : tapsOf("a1don't"))
        tracker.typed(tap);
    // The field shows only "do", yet the taps of "don't" are kept. Until the field catches up the
    // word cannot be replaced, and a correction is accepted only for the word as tapped.
    tracker.sync("I do");
    EXPECT_EQ(tracker.taps(), tapsOf("don't"));
    EXPECT_TRUE(tracker.wasTypedHere());
    EXPECT_FALSE(tracker.canReplaceWord("I do"));
    EXPECT_EQ(tracker.correction("x", "don't"), "x");
    EXPECT_EQ(tracker.correction("x", "don"), std::nullopt);

    // Another word replaces the taps by letters read from the field. After the deletion and the
    // new tap, lookupTaps joins field letters and real taps, whereas taps holds just the r.
    tracker.sync("it’s s\u0326ia\u0306");
    tracker.deleted();
    tracker.typed({"r", 1, 2, true});
    EXPECT_THAT(tracker.lookupTaps(), ElementsAre(Tap{"s\u0326"}, Tap{"i"}, Tap{"r", 1, 2, true}));
    EXPECT_FALSE(tracker.wasTypedHere());
    // The field's ș is a letter plus a combining mark, so this comparison must treat both
    // spellings as equal.
    EXPECT_TRUE(tracker.canReplaceWord("șir"));
    tracker.forgetPositions();
    EXPECT_THAT(tracker.taps(), ElementsAre(Tap{"r", 0, 0, true}));

    tracker.sync("șir ");
    EXPECT_EQ(tracker, WordTracker());
}

TEST(WordTracker, ReadsWhatStandsBeforeTheWord)
{
    // The text includes the word itself. A sentence mark needs white space after it, while a line
    // break directly before the word is enough.
    for (const QStringView text : {u"so", u" \tso", u"Hi!  well-known", u"Hi,\nso"})
        EXPECT_TRUE(WordTracker::wordOpensSentence(text)) << text.toString();
    for (const QStringView text : {u"Hi!so", u"Hi, so", u"Hi\n  so", u"it’s"})
        EXPECT_FALSE(WordTracker::wordOpensSentence(text)) << text.toString();

    for (const QStringView text : {u"to me@ex", u"12.ex", u"a.b2ex", u"http://ex"})
        EXPECT_TRUE(WordTracker::wordIsInsideAddress(text)) << text.toString();
    for (const QStringView text : {u"ex", u"abc. ex", u"a .ex", u"a@b\n(ex"})
        EXPECT_FALSE(WordTracker::wordIsInsideAddress(text)) << text.toString();

    EXPECT_TRUE(WordTracker::wordFollowsADigit(u"3rd"));
    EXPECT_FALSE(WordTracker::wordFollowsADigit(u"rd") || WordTracker::wordFollowsADigit(u"3 rd"));
}

} // namespace
} // namespace tolvane
