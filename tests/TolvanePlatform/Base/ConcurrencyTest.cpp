#include "TolvanePlatform/Base/Background.h"
#include "TolvanePlatform/Base/Cancellation.h"
#include "TolvanePlatform/Base/Parallel.h"
#include "TolvanePlatform/Base/SerialQueue.h"
#include "TolvanePlatform/Base/Timer.h"
#include "support/Base/TestClock.h"
#include "support/Base/Testing.h"

#include <limits>

namespace tolvane {
namespace {

constexpr Seconds forever{std::numeric_limits<double>::infinity()};

TEST(Background, HandsValuesAndErrorsToTheMainThread)
{
    QObject receiver;
    std::optional<int> value;
    QString failure;
    const auto mainThread = std::this_thread::get_id();

    runInBackground(
        &receiver, [](const std::stop_token&) { return std::make_unique<int>(7); },
        [&](Result<std::unique_ptr<int>> result) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            value = *result.take();
        });
    runInBackground(
        &receiver, [](const std::stop_token&) { throw Error("broken"); },
        [&](const Result<void>& result) { failure = describe(result.error()); });

    ASSERT_TRUE(waitFor([&] { return value && !failure.isEmpty(); }));
    EXPECT_EQ(value, 7);
    EXPECT_EQ(failure, "broken");
}

TEST(Background, ADestroyedReceiverStopsTheWorkAndHearsNothing)
{
    auto receiver = std::make_unique<QObject>();
    const auto stopped = std::make_shared<std::atomic<bool>>(false);
    runInBackground(
        receiver.get(),
        [stopped](const std::stop_token& stop) { *stopped = !Clock::system().waitUntil(forever, stop); },
        [](const Result<void>&) { ADD_FAILURE() << "The receiver is gone"; });

    receiver.reset();

    EXPECT_TRUE(waitFor([&] { return stopped->load(); }));
}

TEST(Deadline, TellsATimeOutFromAStop)
{
    TestClock clock;
    std::stop_source parent;
    const Deadline soon(1s, parent.get_token(), clock);
    const Deadline later(5s, parent.get_token(), clock);

    clock.advance(1s);
    ASSERT_TRUE(waitFor([&] { return soon.token().stop_requested(); }));
    EXPECT_TRUE(soon.expired());
    EXPECT_FALSE(later.token().stop_requested());

    parent.request_stop();
    EXPECT_THROW(Clock::system().sleep(forever, later.token()), CancellationError);
    EXPECT_FALSE(later.expired());
}

TEST(Timer, RestartingOrStoppingCallsTheEarlierCallOff)
{
    TestClock clock;
    Timer timer(clock);
    int ticks = 0;
    timer.start(1s, [] { ADD_FAILURE() << "Replaced"; });
    timer.startRepeating(2s, [&] {
        if (++ticks == 3)
            timer.stop();
    });

    clock.advance(60s);

    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(timer.isActive());
}

TEST(Timer, ItsActionMayDestroyIt)
{
    auto timer = std::make_unique<Timer>(Clock::system());
    timer->startRepeating(0s, [&] { timer.reset(); });

    EXPECT_TRUE(waitFor([&] { return !timer; }));
}

TEST(SerialQueue, RunsEveryJobInOrderBeforeItEnds)
{
    std::vector<int> order;
    {
        SerialQueue queue("test");
        queue.post([&] { order.push_back(0); });
        queue.drain();
        EXPECT_EQ(order.size(), 1U);
        for (int job = 1; job < 100; ++job)
            queue.post([&, job] { order.push_back(job); });
    }
    EXPECT_EQ(order.size(), 100U);
    EXPECT_TRUE(std::ranges::is_sorted(order));
}

TEST(Parallel, TheFirstFailureStopsTheOthersAndIsThrown)
{
    const auto error = thrownBy<Error>([] {
        forEachInParallel(3, 3, {}, [](std::size_t index, const std::stop_token& stop) {
            if (index == 2)
                throw Error("third");
            Clock::system().sleep(forever, stop);
        });
    });

    ASSERT_TRUE(error);
    EXPECT_EQ(error->description(), "third");
}

} // namespace
} // namespace tolvane
