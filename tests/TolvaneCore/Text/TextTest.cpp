/*
 * Pins down how text is cut into visible characters, trimmed, compared, counted, matched, folded
 * and hashed. The inputs are literals chosen so that a version working on code units, bytes or
 * ASCII alone would give another result.
 */
#include "TolvaneCore/Text/Characters.h"
#include "TolvaneCore/Text/Hashing.h"
#include "TolvaneCore/Text/Letters.h"
#include "TolvaneCore/Text/Pattern.h"
#include "TolvaneCore/Text/Unicode.h"
#include "TolvaneCore/Text/Whitespace.h"
#include "TolvaneCore/Text/WordCount.h"
#include "support/Base/Testing.h"

namespace tolvane {
namespace {

TEST(Characters, AreWhatAReaderSees)
{
    // Several items span many code units but count as one character, and the two adjacent flags
    // must not merge once joined.
    const QStringList characters{"a", "a\u0306", "\r\n", "👨‍👩‍👧", "🇷🇴", "🇯🇵", "東", "x"};
    const QString text = characters.join("");

    EXPECT_EQ(Text::count(text), characters.size());
    for (qsizetype count = 0; count <= characters.size(); ++count) {
        EXPECT_EQ(Text::prefix(text, count), characters.first(count).join(""));
        EXPECT_EQ(Text::suffix(text, count), characters.last(count).join(""));
    }
    EXPECT_EQ(Text::dropLast(text, 99), "");
    EXPECT_EQ(Text::capitalizingFirst(u"ßa"), "SSa");
}

TEST(Whitespace, TheTwoTrimsDifferInLineBreaks)
{
    // The no-break space and tab go in both trims; the line feed and U+2028 stop trimmedSpaces, so
    // the inner spaces survive there.
    EXPECT_EQ(Text::trimmed(u"\u00a0\n a \u2028\t"), "a");
    EXPECT_EQ(Text::trimmedSpaces(u"\u00a0\n a \u2028\t"), "\n a \u2028");
    EXPECT_EQ(Text::lines(u"a\r\nb\n\nc\u2029"), (QStringList{"a", "b", "", "c", ""}));
}

TEST(Unicode, EquivalentSpellingsAreEqualAndBadBytesAreNoText)
{
    EXPECT_TRUE(Text::equal("ă", "a\u0306"));
    EXPECT_TRUE(Text::containsIgnoringCase("PA\u0306DURE", "păd"));
    EXPECT_EQ(Text::fromUtf8("ab\xc4"), std::nullopt);
}

TEST(WordCount, CountsWordsInEveryScript)
{
    // A run of Han characters is not simply one word: two count as 1, three as 2.
    const std::pair<QString, int> cases[]{{"", 0},     {"hello world", 2}, {"— ,", 0},     {"42", 1},
                                          {"東京", 1}, {"東京都", 2},      {"東京abc", 2}, {"東京。 😀", 1}};
    for (const auto& [text, words] : cases)
        EXPECT_EQ(Text::wordCount(text), words) << text;
}

TEST(Pattern, KnowsUnicodeWordsAndInsertsReplacementsAsTheyStand)
{
    const Pattern word(R"(\b(ță)\b)", Qt::CaseInsensitive);

    // The replacement is literal, so \1 and $1 are not expanded to the captured group.
    EXPECT_EQ(word.replace("ȚĂ față ță.", R"(\1$1)"), R"(\1$1 față \1$1.)");
    EXPECT_EQ(word.replace("ță", ""), "");
}

TEST(Letters, FoldsRomanianOnlyAfterItIsCanonical)
{
    // fold leaves capitals and the cedilla ş alone. key turns ş into the comma-below ș first, and
    // so reaches s.
    EXPECT_EQ(Letters::fold("ăâîșțĂȘş"), "aaistĂȘş");
    EXPECT_EQ(Letters::canonical("ştiinţă S\u0327"), "știință Ș");

    const std::pair<QString, QString> keys[]{{"ş", "s"}, {"Ş", "Ș"}, {"ö", "o"}, {"š", "s"}, {"ß", "ß"}, {"😀", "😀"}};
    for (const auto& [letter, key] : keys)
        EXPECT_EQ(Letters::key(letter), key);
}

TEST(Hashing, MatchesThePublishedVectors)
{
    EXPECT_EQ(Hashing::fnv(u""), 0xcbf29ce484222325);
    EXPECT_EQ(Hashing::fnv(u"foobar"), 0x85944171f73967e8);
}

} // namespace
} // namespace tolvane
