/*
 * Checks the smallest edit that turns the text typed so far into the next version, as a number of
 * characters to delete and a text to type.
 */
#include "TolvaneCore/Dictation/LiveInsertion.h"

#include "support/Base/Testing.h"

namespace tolvane {
namespace {

using Edit = LiveInsertion::Edit;
using Parts = LiveInsertion::Parts;

TEST(LiveInsertion, TypesOnlyWhatChanged)
{
    LiveInsertion insertion(u"Hello");
    // A space is added because the text before the cursor ends in a letter; after a line break, as
    // in the last check, none is.
    EXPECT_EQ(insertion.update("lumă 👩‍👩‍👧"), (Edit{0, " lumă 👩‍👩‍👧"}));
    EXPECT_EQ(insertion.update("luma\u0306 👩‍👩‍👧"), std::nullopt);
    // The whole family emoji counts as one deletion, and ă equals a plus a combining breve.
    EXPECT_EQ(insertion.update("luma\u0306 mare"), (Edit{1, "mare"}));
    EXPECT_TRUE(insertion.stillAtEnd("Hello lumă mare"));
    EXPECT_TRUE(insertion.stillAtEnd("are"));
    EXPECT_FALSE(insertion.stillAtEnd("Hello lumă mare!"));
    EXPECT_FALSE(insertion.stillAtEnd(""));
    // Deletes " lumă mare", 1 + 4 + 1 + 4 characters, including the added space.
    EXPECT_EQ(insertion.update(""), (Edit{10, ""}));
    EXPECT_TRUE(insertion.stillAtEnd("anything"));
    EXPECT_EQ(LiveInsertion(u"Hello\n").update("Hi"), (Edit{0, "Hi"}));
}

TEST(LiveInsertion, SplitsTheLastWordOffALongText)
{
    const QString settled = QString("word ").repeated(8);
    EXPECT_EQ(LiveInsertion::parts(settled), (Parts{settled, std::nullopt}));
    // The 40 settled characters alone stay whole; 45 are split before the last word, unless there
    // is no space to split at.
    EXPECT_EQ(LiveInsertion::parts(settled + "ends "), (Parts{settled, "ends "}));
    EXPECT_EQ(LiveInsertion::parts(QString(45, u'x')), (Parts{QString(45, u'x'), std::nullopt}));
}

} // namespace
} // namespace tolvane
