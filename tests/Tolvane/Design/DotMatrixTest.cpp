/*
 * Checks how text and sound levels become dots: folding text to the glyphs there are, setting
 * glyphs in columns, shrinking dots to a width, wrapping lines and placing a wave. It needs no
 * window, as the functions return plain values.
 */
#include "Tolvane/Design/Geometry/DotFont.h"
#include "Tolvane/Design/Geometry/DotLayout.h"
#include "support/Base/Testing.h"

namespace tolvane {

namespace {

using testing::ElementsAre;

TEST(DotFont, FoldsWhatItCanAndAdmitsWhatItCannot)
{
    struct Case {
        QString text;
        QString normalized;
        bool canDraw;
    };
    // Accents are dropped and a joined emoji becomes one space, which still counts as drawable. A
    // letter of another script also becomes a space, but is reported as not drawable.
    for (const Case& each : std::vector<Case>{{"Știri în 5 min.", "STIRI IN 5 MIN.", true},
                                              {"", "", true},
                                              {"s\u0326i…", "SI…", true},
                                              {"a👩‍👩‍👧b", "A B", true},
                                              {"Straße", "STRASSE", true},
                                              {"aЖ", "A ", false},
                                              {"٣", " ", false}}) {
        EXPECT_EQ(DotFont::normalize(each.text), each.normalized);
        EXPECT_EQ(DotFont::canDraw(each.text), each.canDraw) << each.text;
    }
}

TEST(DotFont, SetsGlyphsOneColumnApart)
{
    // The top row of both glyphs: five columns, one empty, five more.
    EXPECT_THAT(DotFont::bitmap(u"L7")[0], ElementsAre(1, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1));
    EXPECT_EQ(DotFont::bitmap(u"#"), DotFont::bitmap(u" "));
}

TEST(DotFit, OnlyShrinksAndKeepsWholeLines)
{
    // Three glyphs take 3 * 6 - 1 = 17 columns, and 17 dots of 4 with 16 gaps of 2 fill exactly
    // 100. Half the width gives slightly less than half the dot, 1.998.
    EXPECT_EQ(DotFit::fitted(3, 100, 4, 2), (DotSize{4, 2}));
    EXPECT_EQ(DotFit::fitted(3, 0, 4, 2), (DotSize{4, 2}));
    EXPECT_DOUBLE_EQ(DotFit::fitted(3, 50, 4, 2).dot, 1.998);

    // 59.9 is close enough to three lines to count as three. At least one line is kept, and a line
    // height of 0 leaves the height alone.
    EXPECT_EQ(DotFit::wholeLines(59.9, 20, 5), 60);
    EXPECT_EQ(DotFit::wholeLines(100, 20, 3), 60);
    EXPECT_EQ(DotFit::wholeLines(10, 20, 0), 20);
    EXPECT_EQ(DotFit::wholeLines(33, 0, 2), 33);
}

TEST(DotLayout, WrapsAtWordsAndCutsLongOnes)
{
    EXPECT_THAT(DotLayout::wrap("  ", 5), ElementsAre(""));
    EXPECT_THAT(DotLayout::wrap(" AB  CD E ", 5), ElementsAre("AB CD", "E"));
    // The rest of a cut word shares its line with the next word.
    EXPECT_THAT(DotLayout::wrap("A BCDEFGH I", 5), ElementsAre("A", "BCDEF", "GH I"));
}

TEST(DotLayout, KeepsTheEndInViewAtTheRightEdge)
{
    const auto layout = DotLayout::text("hello ok", {.lines = 2, .alignTrailing = true}, {100, 30});
    EXPECT_EQ(layout.columns, 33);
    ASSERT_EQ(layout.lines.size(), 1U);
    EXPECT_EQ(layout.lines[0].text, "OK");
    // "OK" takes 11 columns, and 33 - 11 = 22.
    EXPECT_EQ(layout.lines[0].firstColumn, 22);
    EXPECT_EQ(layout.lines[0].top, 5);
}

TEST(DotLayout, FitsATextThatNormalisingLengthens)
{
    for (int width = 40; width < 400; ++width)
        EXPECT_EQ(DotLayout::text("Große Straße", {.fits = true}, QSizeF(width, 30)).lines[0].text, "GROSSE STRASSE")
            << width;
}

TEST(DotLayout, AWaveShowsItsNewestLevelsOnTheRight)
{
    const std::vector levels{0.0F, 0.5F, 1.0F};
    EXPECT_THAT(DotLayout::waveReach(levels, 4, 7), ElementsAre(0, 0, 2, 4));
    EXPECT_THAT(DotLayout::waveReach(levels, 1, 7), ElementsAre(4));
    EXPECT_THAT(DotLayout::waveReach(levels, 0, 7), ElementsAre());
}

} // namespace

} // namespace tolvane
