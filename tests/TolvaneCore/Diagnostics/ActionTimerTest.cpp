/*
 * Drives the action timer with a clock that moves when a test says so, and compares the events it
 * reports. A start hands out a token, and finishing that token reports the result with the seconds
 * counted. An action past its limit is reported as unanswered first, and its later result is
 * marked as coming after the timeout.
 */
#include "TolvaneCore/Diagnostics/ActionTimer.h"

#include "support/Base/TestClock.h"
#include "support/Base/Testing.h"
#include "support/Diagnostics/RecordedDiagnostics.h"

namespace tolvane {
namespace {

using enum DiagnosticsAction;
using enum DiagnosticsResult;
using Action = DiagnosticsEvent::Action;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto screen = DiagnosticsScreen::overlay;

// The timers are locals of the tests, so they are destroyed before the clock they were given.
class ActionTimerTest : public testing::Test {
protected:
    TestClock clock;
    RecordedDiagnostics recorded;
};

TEST_F(ActionTimerTest, AHangIsReportedWithoutWaitingForItsEnd)
{
    // With true, the timer waits on the clock by itself and needs no tick() or finish() to notice
    // a hang.
    ActionTimer timer(true, 60s, clock);
    const auto token = timer.start(dictationStart, screen);
    // Advancing before the timer waits could move the time past it unnoticed.
    ASSERT_TRUE(waitFor([&] { return clock.waiting() == 1; }));

    clock.advance(2.5s);
    ASSERT_TRUE(waitFor([&] { return !recorded.actions().empty(); }));
    clock.advance(1s);
    timer.finish(token, ok);
    // The token is used up by the first finish, so this adds no event.
    timer.finish(token, failed);

    EXPECT_THAT(recorded.actions(), ElementsAre(Action{dictationStart, noResponse, screen, 2.5},
                                                Action{dictationStart, ok, screen, 3.5, true}));
}

TEST_F(ActionTimerTest, TheLimitGrowsWithTheTakeAndReachingItIsNoTimeOut)
{
    ActionTimer timer(false, 60s, clock);
    // After 25 s the take of 100 s is not overdue, while the one with a negative length is, so the
    // length stretches the limit.
    const auto longTake = timer.start(dictationFinish, screen, 100s);
    const auto shortTake = timer.start(dictationFinish, screen, -5s);
    const DiagnosticsCode code{DiagnosticsCode::Name::sttHTTP, 503};

    clock.advance(25s);
    timer.finish(longTake, failed, code);
    // Nothing waits in the background here, so the overdue report comes out at this point, just
    // ahead of the ok and with the same 25 s.
    timer.finish(shortTake, ok);

    EXPECT_THAT(recorded.actions(), ElementsAre(Action{dictationFinish, failed, screen, 25, false, code},
                                                Action{dictationFinish, noResponse, screen, 25},
                                                Action{dictationFinish, ok, screen, 25, true}));
}

TEST_F(ActionTimerTest, LongGapsDoNotCount)
{
    ActionTimer timer(false, 5s, clock);
    const auto token = timer.start(meetingStart, screen);
    // A gap above the 5 s given to the timer is dropped whole, not shortened to 5 s: 3 + 1 gives
    // 4, where shortening would give 9.
    for (const Seconds gap : {3s, 17s, 1s}) {
        clock.advance(gap);
        timer.tick();
    }
    timer.finish(token, ok);

    EXPECT_THAT(recorded.actions(), ElementsAre(Action{meetingStart, ok, screen, 4}));
}

TEST_F(ActionTimerTest, TheOldestOfTooManyIsDroppedSilently)
{
    ActionTimer timer(false, 5s, clock);
    const auto oldest = timer.start(importing, screen);
    // These 32 starts push out the first one, so its token no longer matches anything and
    // finishing it reports nothing.
    for (int count = 0; count < 32; ++count)
        std::ignore = timer.start(importing, screen);

    timer.finish(oldest, ok);

    EXPECT_THAT(recorded.actions(), IsEmpty());
}

} // namespace
} // namespace tolvane
