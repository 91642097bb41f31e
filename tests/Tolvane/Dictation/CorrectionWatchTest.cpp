/*
 * Checks that names which the user corrects in the field after a dictation become dictionary
 * terms. Each test dictates, overwrites the field as a user would, and moves the clock with
 * wait(), which also lets the background look finish before terms() is read.
 */
#include "DictationFixture.h"
#include "TolvaneCore/Dictation/LearnedCorrections.h"

namespace tolvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CorrectionWatchTest : public DictationFixture {
protected:
    CorrectionWatchTest() { services.setSpeech("ask Zorblat about Quenti"); }

    /// Runs `delay` of the watch, and waits for the look that this starts.
    void wait(Seconds delay)
    {
        clock.advance(delay);
        // A look takes no notice of a stop.
        EXPECT_TRUE(stopBackgroundWork(30s));
        processEvents();
    }

    [[nodiscard]] QStringList terms() const { return state.dictionary().keyterms(10); }
};

TEST_F(CorrectionWatchTest, TwoLooksLearnEachNewNameOnce)
{
    dictate();
    desktop.field->setText("Ask Zorblatt about Quenti.");
    // Nothing is learned at 5 s; at 6.5 s the changed "Zorblat" is, but neither the unchanged
    // "Quenti" nor the capital in "Ask".
    wait(5s);
    EXPECT_THAT(terms(), IsEmpty());
    wait(1.5s);
    EXPECT_THAT(terms(), ElementsAre("Zorblatt"));
    EXPECT_EQ(state.status(), TolvaneStatus::notice("LEARNED", "learned: Zorblatt"));
    wait(3s);
    EXPECT_EQ(status(), Status::idle);

    desktop.field->setText("Ask Zorblatt about Quentyr.");
    // The watch goes on during the next take, and what it learns must not replace the listening
    // status with a notice.
    press(dictationKey);
    wait(6.5s);
    EXPECT_THAT(terms(), ElementsAre("Zorblatt", "Quentyr"));
    EXPECT_EQ(status(), Status::listening);
    EXPECT_EQ(LearnedCorrections::load().count({"Zorblat", "Zorblatt"}), 1);

    desktop.field->setText("Ask Zorblath about Quentyr.");
    // This edit comes after 16 s of waiting (5 + 1.5 + 3 + 6.5), too late to be learned.
    wait(30s);
    EXPECT_EQ(terms().size(), 2);
}

TEST_F(CorrectionWatchTest, NothingIsLearnedFromAWatchThatEndedOrNeverBegan)
{
    const auto correctAndExpectNothing = [&] {
        desktop.field->setText("Ask Zorblatt about Quenti.");
        wait(6.5s);
        wait(9.5s);
        EXPECT_THAT(terms(), IsEmpty());
        desktop.field->setText("");
    };

    dictate();
    // One look at an unreadable field ends the watch, so making it readable again brings nothing
    // back.
    desktop.field->isReadable = false;
    wait(6.5s);
    desktop.field->isReadable = true;
    correctAndExpectNothing();

    dictate();
    // A second take into another field ends the watch on the first one.
    desktop.accessibility->focused = std::make_shared<FakeField>();
    dictate();
    desktop.accessibility->focused = desktop.field;
    correctAndExpectNothing();

    state.editSettings([](TolvaneSettings& settings) { settings.learnFromCorrections = false; });
    dictate();
    correctAndExpectNothing();
}

TEST_F(CorrectionWatchTest, AnOrdinaryWordIsNotLearned)
{
    services.setSpeech("ask about the weather");
    dictate();
    desktop.field->setText("Ask about the feather.");
    wait(6.5s);
    EXPECT_THAT(terms(), IsEmpty());
}

} // namespace
} // namespace tolvane
