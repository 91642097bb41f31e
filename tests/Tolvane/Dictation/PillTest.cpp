/*
 * Checks what the dictation pill shows and when its window is visible. PillFace::of() derives the
 * tag, text and lamp from the app state and the time, so most checks set the state, move the clock
 * and look again. The overlay's panel is examined for what only a window has: the text it
 * displays, its fading and its mask.
 */
#include "Tolvane/Design/Displays/DotMatrixText.h"
#include "Tolvane/Design/Paint/DisplayOptions.h"
#include "Tolvane/Dictation/OverlayController.h"
#include "Tolvane/Dictation/PillFace.h"
#include "Tolvane/State/AppState.h"
#include "TolvanePlatform/Base/Background.h"
#include "support/Base/TestClock.h"
#include "support/Base/Testing.h"

namespace tolvane {
namespace {

using Content = PillFace::Content;

class PillTest : public testing::Test {
protected:
    // Fixed display options keep the desktop's own settings out of the results; the destructor
    // lifts the override for later tests.
    PillTest() { DisplayOptions::force(DisplayOptions()); }
    ~PillTest() override
    {
        DisplayOptions::force(std::nullopt);
        // The state's background work holds on to the clock.
        EXPECT_TRUE(stopBackgroundWork(30s));
    }

    [[nodiscard]] PillFace face() const { return PillFace::of(state, clock.now()); }
    [[nodiscard]] QString shownText() const { return overlay.panel()->findChild<DotMatrixText*>()->text(); }

    TestClock clock;
    AppState state{clock};
    OverlayController overlay{state};
};

TEST_F(PillTest, TheListeningFaceFollowsTheTake)
{
    // The rows show which flag wins: missing sound hides everything else, then command mode comes
    // before hands-free, and any partial text replaces the hint about paused live text. Rows that
    // name no content expect text with the wave.
    const struct {
        bool flowing, command, handsFree, livePaused;
        QString partial, tag, text;
        Content content = Content::textWithWave;
    } cases[] = {
        {false, true, true, false, "words", "wait", "wait", Content::text},
        {true, true, true, true, "", "cmd", "say what to do"},
        {true, true, false, false, "shorter", "cmd", "shorter"},
        {true, false, true, false, "words", "hf", "01:15 words"},
        {true, false, true, true, "", "hf", "01:15 live text paused until the 1st"},
        {true, false, false, true, "", "rec", "live text paused until the 1st"},
        {true, false, false, true, "words", "rec", "words"},
        {true, false, false, false, "", "rec", "", Content::wave},
    };
    state.setStatus(TolvaneStatus::listening());
    // 75.9 s ago reads as "01:15", because the fraction is dropped, not rounded.
    state.setRecordingStartedAt(clock.now().addMSecs(-75'900));
    for (const auto& each : cases) {
        state.setAudioFlowing(each.flowing);
        state.setCommandMode(each.command);
        state.setHandsFree(each.handsFree);
        state.setLivePaused(each.livePaused);
        state.setPartialText(each.partial);
        EXPECT_EQ(face().tag, each.tag);
        EXPECT_EQ(face().text, each.text);
        EXPECT_EQ(face().content, each.content) << each.text;
        EXPECT_EQ(face().rim.has_value(), each.tag == u"cmd");
    }
}

TEST_F(PillTest, TheDotsGrowAndTheErrorLampBlinks)
{
    state.setStatus(TolvaneStatus::processing());
    overlay.show();
    // Five looks, half a second apart, cover one full cycle of 2 s and its return to no dots.
    for (const char* text : {"writing", "writing.", "writing..", "writing...", "writing"}) {
        EXPECT_EQ(shownText(), text);
        clock.advance(0.5s);
    }

    state.setStatus(TolvaneStatus::error("NO MIC", "No microphone."));
    EXPECT_EQ(shownText(), "NO MIC");
    EXPECT_EQ(face().caption, "No microphone.");
    // Compares two moments half a second apart, so the test doesn't depend on where in its
    // blinking the lamp starts.
    const bool wasLit = face().ledLit;
    clock.advance(0.5s);
    EXPECT_NE(face().ledLit, wasLit);
}

TEST_F(PillTest, AHideGivesWayToATakeAndToAShow)
{
    overlay.show();
    // The hide is due after 1 s, but a take begins first and must cancel it; 2 s later the panel
    // is still there.
    overlay.hide(1s);
    state.setStatus(TolvaneStatus::listening());
    clock.advance(2s);
    EXPECT_TRUE(overlay.panel()->isVisible());

    state.setStatus(TolvaneStatus::idle());
    overlay.hide();
    // Stops partway through the fade, so that show() has to reverse it and restore full opacity.
    // Left alone, the fade is over within 0.25 s, as checked below.
    clock.advance(0.1s);
    EXPECT_LT(overlay.panel()->windowOpacity(), 1);
    overlay.show();
    clock.advance(1s);
    EXPECT_TRUE(overlay.panel()->isVisible());
    EXPECT_EQ(overlay.panel()->windowOpacity(), 1);

    overlay.hide();
    clock.advance(0.25s);
    EXPECT_FALSE(overlay.panel()->isVisible());
}

TEST_F(PillTest, WithoutACompositorTheWindowIsCutToTheCapsule)
{
    DisplayOptions::force(DisplayOptions{.reduceTransparency = true});
    overlay.show();
    const QRect plain = overlay.panel()->mask().boundingRect();
    EXPECT_EQ(plain.size(), QSize(430, 58));

    // A caption of 440 characters makes the capsule taller. It has to grow upwards from a fixed
    // bottom edge, and still keep clear of the top of the window.
    state.setStatus(TolvaneStatus::notice("COPIED", QString("many words ").repeated(40)));
    clock.advance(0.2s);
    const QRect captioned = overlay.panel()->mask().boundingRect();
    EXPECT_EQ(captioned.bottom(), plain.bottom());
    EXPECT_LT(captioned.top(), plain.top());
    EXPECT_GT(captioned.top(), 0);
}

} // namespace
} // namespace tolvane
