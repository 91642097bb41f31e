/*
 * Checks the session state that the keyboard and its host share through a file, and the named
 * signals that tell the other side to look at it. One side writes the state and then posts a
 * signal; the other reads the file when its handler runs. The state also carries times, from which
 * a reader decides whether the session is still open and its writer still active. The last test
 * runs the whole exchange with a second process.
 */
#include "TolvaneCore/Storage/Json.h"
#include "TolvaneCore/Typing/Session/KeyboardSessionStore.h"
#include "TolvaneCore/Typing/Session/KeyboardSignal.h"
#include "TolvanePlatform/Base/Files.h"
#include "support/Base/Sandbox.h"
#include "support/Base/TestClock.h"
#include "support/Base/Testing.h"
#include "support/Desktop/PrivateDesktop.h"

#include <cmath>
#include <thread>

namespace tolvane {
namespace {

using Phase = KeyboardSessionState::Phase;

QDateTime atMillisecond(qint64 millisecond)
{
    return QDateTime::fromMSecsSinceEpoch(millisecond, Qt::UTC);
}

TEST(KeyboardSession, IsWrittenCompactlyWithDatesInMilliseconds)
{
    TestClock clock;
    clock.setNow(atMillisecond(1500));
    const KeyboardSessionStore store(scratchPath("shared/folder"), clock);
    // write stamps updatedAt from the clock, and optional fields without a value are left out.
    store.write({.phase = Phase::ready});
    EXPECT_EQ(Files::read(store.url()),
              R"({"awaitingKeyboard":false,"level":0,"partial":"","phase":"ready","updatedAt":1500})");

    // Uses the clock's time as updatedAt, so the stamp made by write leaves the state equal to
    // this one.
    const KeyboardSessionState full{
        Phase::error, atMillisecond(1'773'135'000'123), QUuid::createUuid(), "și", "Și.", 0.3F, "No", clock.now(),
        true};
    store.write(full);
    // JSON has no NaN, so this write must fail without touching the state already stored.
    store.write({.level = NAN});
    EXPECT_EQ(store.read(), full);
}

TEST(KeyboardSession, ReadsWhatIsMissingAsDefaultsAndWhatIsWrongAsOff)
{
    TestClock clock;
    const KeyboardSessionStore store(scratchPath("shared"), clock);
    EXPECT_EQ(store.read(), KeyboardSessionState::off());

    // The fraction of a millisecond is dropped, null gives the default, an unknown key is ignored,
    // and a missing updatedAt becomes the current time.
    Files::write(store.url(), R"({"phase": "listening", "sessionEndsAt": 1500.25, "partial": null, "new": 1})");
    EXPECT_EQ(store.read(),
              (KeyboardSessionState{
                  .phase = Phase::listening, .sessionEndsAt = atMillisecond(1500), .updatedAt = clock.now()}));

    // A single bad value turns the whole state off instead of being replaced by a default; so does
    // a missing phase.
    for (const char* wrong : {"{", "{}", R"({"phase": "paused"})", R"({"phase": "done", "dictationID": "7"})",
                              R"({"phase": "done", "updatedAt": "2026-03-01T09:30:00Z"})"}) {
        Files::write(store.url(), wrong);
        EXPECT_EQ(store.read(), KeyboardSessionState::off()) << wrong;
    }
}

TEST(KeyboardSession, IsLiveWhileItsWindowIsOpenAndItsWriterActive)
{
    KeyboardSessionState state{
        .phase = Phase::done, .sessionEndsAt = atMillisecond(60'000), .updatedAt = atMillisecond(0)};
    // A writer silent for 12 seconds counts as gone, though the window runs on to 60 seconds. Both
    // bounds are exclusive.
    EXPECT_TRUE(state.isLive(atMillisecond(11'999)));
    EXPECT_FALSE(state.isLive(atMillisecond(12'000)));
    EXPECT_TRUE(state.isOpen(atMillisecond(59'999)));
    EXPECT_FALSE(state.isOpen(atMillisecond(60'000)));
    state.phase = Phase::off;
    EXPECT_FALSE(state.isLive(atMillisecond(0)));
}

TEST(KeyboardSignal, AQueuedHandlerOutlivesItsObserverButNoLaterOneIsQueued)
{
    const PrivateDesktop desktop;
    std::vector<std::thread::id> calls;
    auto observer = KeyboardSignal::observe("mine", [&] { calls.push_back(std::this_thread::get_id()); });
    KeyboardSignal::post("mine.not");
    // Joining the thread makes sure the signal is posted before the observer goes.
    std::jthread([] { KeyboardSignal::post("mine"); }).join();
    observer.reset();
    KeyboardSignal::post("mine");
    // Handlers run from the observing thread's event loop, so nothing has been called before
    // processEvents. Just one call follows: the post after the reset is ignored, and "mine.not" is
    // another name.
    EXPECT_TRUE(calls.empty());

    processEvents();
    EXPECT_THAT(calls, testing::ElementsAre(std::this_thread::get_id()));
}

TEST(KeyboardSession, IsSharedByTwoProcesses)
{
    const PrivateDesktop desktop;
    const KeyboardSessionStore store(scratchPath("shared"));
    std::vector<Phase> seen;
    int stops = 0;
    // Both observers exist before the host starts, so its first update cannot be missed.
    const auto onUpdate = KeyboardSignal::observe(KeyboardSignal::update, [&] { seen.push_back(store.read().phase); });
    const auto onStop = KeyboardSignal::observe(KeyboardSignal::stop, [&] { ++stops; });

    Program host(toolPath("keyboard-host"), {scratchPath("shared")});
    ASSERT_TRUE(waitFor([&] { return seen.size() == 1; }));
    // The state is written before the signal, because the host may read it as soon as stop
    // arrives. It answers with phase done and the partial text in capitals.
    store.write({.phase = Phase::listening, .partial = "bună"});
    KeyboardSignal::post(KeyboardSignal::stop);
    ASSERT_TRUE(waitFor([&] { return seen.size() == 2; }));

    EXPECT_THAT(seen, testing::ElementsAre(Phase::ready, Phase::done));
    EXPECT_EQ(store.read().final, "BUNĂ");
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(host.wait(), 0);
}

} // namespace
} // namespace tolvane
