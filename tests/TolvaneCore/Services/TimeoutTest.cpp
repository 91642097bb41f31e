/*
 * Checks withTimeout on a blocking test clock: what the work returns or throws passes through, the
 * limit ends as the caller's own error, and a stop by the caller ends as a cancellation. The
 * sleeping work lasts an hour of clock time, so only its stop token can end it in these tests.
 */
#include "TolvaneCore/Services/Timeout.h"

#include "TolvaneCore/Services/LLMError.h"
#include "support/Base/TestClock.h"
#include "support/Base/Testing.h"
#include "support/Services/Running.h"

namespace tolvane {
namespace {

struct WithTimeoutTest : testing::Test {
    TestClock clock{TestClock::Sleep::blocks};
    const LLMError late = LLMError::http(504, "late");

    /// Sleeps on the clock for `length` unless stopped, which throws.
    int sleeper(Seconds length, const std::stop_token& stop)
    {
        clock.sleep(length, stop);
        return 1;
    }
};

TEST_F(WithTimeoutTest, OnlyTheTimeItselfEndsAsTheCallersError)
{
    EXPECT_EQ(withTimeout(
                  5s, late, [](const std::stop_token&) { return 3; }, {}, clock),
              3);
    EXPECT_EQ(thrownBy<LLMError>([&] {
                  withTimeout(
                      5s, late, [](const std::stop_token&) -> int { throw LLMError::missingKey(); }, {}, clock);
              }),
              LLMError::missingKey());

    // The negative limit ends as the late error without any movement of the clock, so only the
    // positive one needs the steps below.
    for (const Seconds limit : {Seconds(0.2s), Seconds(-1s)}) {
        Running call([&](const std::stop_token&) {
            return withTimeout(
                limit, late, [&](const std::stop_token& stop) { return sleeper(1h, stop); }, {}, clock);
        });
        if (limit > 0s) {
            // One wait is the work's hour and the other the limit's. Advancing before both have
            // begun could move the clock too early for the limit to run out.
            ASSERT_TRUE(waitFor([&] { return clock.waiting() == 2; }));
            clock.advance(0.2s);
        }
        EXPECT_EQ(thrownBy<LLMError>([&] { call.take(); }), late);
    }
}

TEST_F(WithTimeoutTest, TheCallersStopIsACancellation)
{
    Running call([&](const std::stop_token& stop) {
        return withTimeout(
            5s, late, [&](const std::stop_token& limited) { return sleeper(1h, limited); }, stop, clock);
    });
    // Waiting for both sleeps makes the stop reach a call that is under way.
    ASSERT_TRUE(waitFor([&] { return clock.waiting() == 2; }));
    call.stop();
    EXPECT_THROW(call.take(), CancellationError);
}

} // namespace

} // namespace tolvane
