/*
 * Covers what the keyboard learns from its user: single words, neighbouring word pairs and
 * recently added words, along with their files. Pairs are learned from the dictation history in
 * steps, oldest entry first, and the saved file records how far learning has come. Matching
 * ignores case and differing spellings of the same letter only where a test says so, and limits on
 * size and time are checked at their edges.
 */
#include "TolvaneCore/Storage/JSONFile.h"
#include "TolvaneCore/Typing/Learning/KeyboardWords.h"
#include "TolvaneCore/Typing/Learning/PersonalPairs.h"
#include "TolvaneCore/Typing/Learning/PersonalWords.h"
#include "TolvanePlatform/Base/Files.h"
#include "support/Base/Sandbox.h"
#include "support/Base/Testing.h"

#include <QFile>

namespace tolvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

HistoryEntry dictation(qint64 second, const QString& text)
{
    HistoryEntry entry;
    entry.date = QDateTime::fromSecsSinceEpoch(second, Qt::UTC);
    entry.cleaned = text;
    return entry;
}

void setModified(const QString& path, qint64 second)
{
    // ReadWrite opens the file without truncating it, so its content survives the change of time.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::fromSecsSinceEpoch(second), QFile::FileModificationTime));
}

TEST(PersonalWords, StoresRunsOfLettersInOneSpelling)
{
    PersonalWords words;
    // Returns only what is new. Single letters such as the s and x are not stored, the second
    // "ana" is a duplicate, and the cedilla Ş is stored as ș.
    EXPECT_THAT(words.insert("Ana-Maria's 2x Ştefan, ANA"), ElementsAre("ana", "maria", "ștefan"));
    EXPECT_THAT(words.insert("ștefan"), IsEmpty());

    PersonalWords copy{"io"};
    copy.formUnion(words);
    // remove accepts any case and spelling, but contains wants the stored form, hence the false
    // for "Ana".
    copy.remove({"Ana", "s\u0326tefan"});
    EXPECT_TRUE(copy.contains("ana") && copy.contains("io") && words.contains("ștefan"));
    EXPECT_FALSE(copy.contains("Ana") || copy.contains("ștefan"));
    EXPECT_THAT(copy.near("stefan"), IsEmpty());
}

TEST(PersonalWords, FindsWordsWithinOneSlip)
{
    using Near = PersonalWords::Near;
    const PersonalWords words{"mihaii", "mihăi", "mihai", "miha", "io"};
    // A missing mark is no slip, so "mihăi" has distance 0, and the word itself is not listed.
    // "io" is not offered for "ion", though it is one letter away.
    EXPECT_THAT(words.near("mihai"), ElementsAre(Near{"miha", 1}, Near{"mihăi", 0}, Near{"mihaii", 1}));
    EXPECT_THAT(words.near("ion"), IsEmpty());

    const PersonalWords name{"radu"};
    // One slip is a wrong, missing or extra letter, a swap of neighbours, or a capital. The words
    // in the second list need two.
    for (const char* slip : {"rado", "Radu", "ardu", "raud", "rdu", "xradu"})
        EXPECT_THAT(name.near(slip), ElementsAre(Near{"radu", 1})) << slip;
    for (const char* other : {"rodo", "uadr", "arud", "rdo", "xrado"})
        EXPECT_THAT(name.near(other), IsEmpty()) << other;
}

TEST(PersonalWords, ExpansionsGiveWordsAndReplacements)
{
    const std::vector<PersonalWords::Expansion> lexicon{
        {"OMW", "On my way"}, {"omw", "other"}, {"ion popescu", "Ion Popescu"}, {"tv", "Tolvane"}};
    // The predicate names words that need no learning, so "ion" is left out and "popescu" stays.
    const PersonalWords words(lexicon, [](const QString& word) { return word == "ion"; });

    EXPECT_TRUE(words.contains("popescu") && words.contains("tolvane"));
    EXPECT_FALSE(words.contains("ion") || words.contains("way"));
    // The first of two equal shortcuts wins whatever its case, and an expansion that differs only
    // in capitals gives no replacement.
    EXPECT_THAT(PersonalWords::replacements(lexicon), ElementsAre(Pair("omw", "On my way"), Pair("tv", "Tolvane")));
}

TEST(PersonalPairs, CountsNeighboursUpToItsLimits)
{
    PersonalPairs pairs;
    pairs.learn("Don't. Ştiu-o, it’s; don't știu-o don't știu-o");
    // The pair occurs three times, punctuation between the words being ignored, and the boost is 1
    // + log2(3) = 2.585.
    EXPECT_NEAR(pairs.boost("DON'T", "știu-o"), 2.585, 0.001);
    EXPECT_EQ(pairs.boost("it", "s"), 1);
    // Only the first word may come in any case.
    EXPECT_EQ(pairs.boost("it", "S"), 0);

    // Makes 65,536 pairs, one more than two bytes can count. The boost stays at its ceiling of 4,
    // where a wrapped count would give 0.
    pairs.learn(QString("go ").repeated(65'537));
    EXPECT_EQ(pairs.boost("go", "go"), 4);

    QString distinctWords;
    for (int number = 0; number < PersonalPairs::limit; ++number)
        distinctWords += QChar(0x4E00 + number) + QString(" ");
    // The distinct words fill the table. The known pair "it s" is still counted and reaches 1 +
    // log2(2) = 2, but the new pair "s new" finds no room.
    pairs.learn(distinctWords + "it s new");
    EXPECT_EQ(pairs.count(), PersonalPairs::limit);
    EXPECT_EQ(pairs.boost("it", "s"), 2);
    EXPECT_EQ(pairs.boost("s", "new"), 0);
}

TEST(PersonalPairs, CatchesUpOldestFirstWithinABudgetOfBytes)
{
    const std::vector history{dictation(3, "e f g h i"), dictation(2, "ă ă"), dictation(1, "a b")};
    PersonalPairs pairs;
    // The budget is 7 bytes of UTF-8 a call. "a b" takes 3, and "ă ă" with 5 must wait for the
    // second call. "e f g h i" has 9 and is cut to "e f g h", adding three pairs; its rest is not
    // taken up by the fourth call.
    for (const qsizetype learned : {1, 2, 5, 5}) {
        pairs.catchUp(history, 7);
        EXPECT_EQ(pairs.count(), learned);
    }
    EXPECT_EQ(pairs.boost("a", "b"), 1);
    EXPECT_EQ(pairs.boost("h", "i"), 0);
}

TEST(PersonalPairs, KeepsItsFileFormat)
{
    const QString path = PersonalPairs::fileURL();
    const QByteArray header = "TPP1" + QByteArray::fromHex("0000000000000040"); // 2.0
    const QByteArray key = QByteArray::fromHex("9238830419993fe6");             // "a b"
    // A record is an 8-byte key and a 2-byte count. The later record of a key replaces the
    // earlier, so 2 counts and not 9, and the incomplete tail is dropped.
    Files::write(path, header + key + QByteArray::fromHex("0900") + key + QByteArray::fromHex("0200") + "torn");

    PersonalPairs pairs = PersonalPairs::load(path);
    // The header's time is 2.0, so an entry of second 2 is already learned and must not count
    // again.
    pairs.catchUp(std::vector{dictation(2, "a b")}, 100);
    EXPECT_EQ(pairs.boost("a", "b"), 2);
    pairs.save(path);
    EXPECT_EQ(Files::read(path), header + key + QByteArray::fromHex("0200"));

    // Too short, another mark at the start, or a time that is not a number: each loads as empty.
    for (const QByteArray& foreign : {header.chopped(1), "TPP2" + header.mid(4), "TPP1" + QByteArray(8, '\xff')}) {
        Files::write(path, foreign);
        EXPECT_EQ(PersonalPairs::load(path), PersonalPairs());
    }
}

TEST(PersonalPairs, ReadsTheHistoryOnlyWhenItHasChangedAndIsNotTooLarge)
{
    const QString file = scratchPath("pairs.bin");
    const QString history = scratchPath("history.json");
    JSONFile::save(std::vector{dictation(1, "a b")}, history);
    // The history is larger than 10 bytes and is not read. The next call, without that limit,
    // still learns it, so skipping does not mark it as done.
    EXPECT_EQ(PersonalPairs::current(file, history, 10).count(), 0);
    EXPECT_TRUE(Files::exists(file));
    EXPECT_EQ(PersonalPairs::current(file, history).count(), 1);

    JSONFile::save(std::vector{dictation(2, "c d"), dictation(1, "a b")}, history);
    setModified(history, 100);
    // Equal times mean unchanged, so the new entry is missed until the history is one second
    // newer. Then only "c d" is added, and "a b" keeps its count of 1.
    setModified(file, 100);
    EXPECT_EQ(PersonalPairs::current(file, history).count(), 1);
    setModified(history, 101);
    EXPECT_EQ(PersonalPairs::current(file, history).boost("a", "b"), 1);
    EXPECT_EQ(PersonalPairs::load(file).count(), 2);
}

TEST(KeyboardWords, KeepsTheNewestWordsEachOnce)
{
    QStringList stored{"Ana", "și"};
    for (int number = 0; number < KeyboardWords::limit; ++number)
        stored.append(QString::number(number));
    JSONFile::save(stored, KeyboardWords::fileURL());

    KeyboardWords words = KeyboardWords::load(KeyboardWords::fileURL());
    words.add("ANA");
    // Adding a known word neither moves it nor trims the list, which still holds limit + 2 words.
    EXPECT_EQ(words.words(), stored);
    words.add("si");
    // "si" is not "și", so it is added, and the three oldest go to bring the list down to the
    // limit.
    EXPECT_EQ(words.words(), stored.mid(3) << "si");
    words.save(KeyboardWords::fileURL());
    EXPECT_EQ(KeyboardWords::load(KeyboardWords::fileURL()), words);
}

} // namespace
} // namespace tolvane
