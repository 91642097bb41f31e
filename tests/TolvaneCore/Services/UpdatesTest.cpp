#include "TolvaneCore/Services/UpdateFeed.h"
#include "TolvaneCore/Services/UpdatePromptGate.h"
#include "TolvanePlatform/Net/HttpSession.h"
#include "support/Base/Testing.h"
#include "support/StandIns/HttpStandIn.h"

namespace tolvane {
namespace {

using Phase = UpdatePromptGate::Phase;

// The full path of an update found while busy is held, then settling once idle, then none when it
// settles without being busy. If it is busy again at that point, it goes back to held and waits
// for the next idle.
TEST(UpdatePromptGate, HoldsWhatIsFoundWhileBusyUntilIdleAndSettled)
{
    struct Step {
        Phase from;
        std::function<bool(UpdatePromptGate&)> event;
        Phase to;
        // The event's expected return value. It is true for held to settling as well, so it does
        // not by itself mean that the gate is back at none.
        bool actNow;
    };
    const auto found = [](bool busy) {
        return [busy](UpdatePromptGate& gate) { return gate.scheduledUpdateFound(busy); };
    };
    const auto idle = [](UpdatePromptGate& gate) { return gate.becameIdle(); };
    const auto settled = [](bool busy) { return [busy](UpdatePromptGate& gate) { return gate.settled(busy); }; };
    const std::vector<Step> steps{
        {Phase::none, found(false), Phase::none, true},       {Phase::settling, found(false), Phase::none, true},
        {Phase::none, found(true), Phase::held, false},       {Phase::settling, found(true), Phase::held, false},
        {Phase::held, idle, Phase::settling, true},           {Phase::none, idle, Phase::none, false},
        {Phase::settling, idle, Phase::settling, false},      {Phase::settling, settled(false), Phase::none, true},
        {Phase::settling, settled(true), Phase::held, false}, {Phase::none, settled(false), Phase::none, false},
        {Phase::held, settled(false), Phase::held, false},
    };
    for (size_t index = 0; index < steps.size(); ++index) {
        UpdatePromptGate gate;
        // The starting phase is reached through real events: a find while busy gives held, and
        // becoming idle then gives settling.
        if (steps[index].from != Phase::none)
            gate.scheduledUpdateFound(true);
        if (steps[index].from == Phase::settling)
            gate.becameIdle();
        // Stops the test if the setup missed its phase, as the results below would then say
        // nothing about the step.
        ASSERT_EQ(gate.phase(), steps[index].from);
        EXPECT_EQ(steps[index].event(gate), steps[index].actNow) << index;
        EXPECT_EQ(gate.phase(), steps[index].to) << index;
        EXPECT_EQ(gate.isPending(), steps[index].to != Phase::none);
    }
}

TEST(UpdateFeed, ComparesVersionsByTheirNumbers)
{
    // As text, 1.10 would sort before 1.9; as numbers, 10 is more than 9.
    EXPECT_EQ(UpdateFeed::isNewer("1.10", "1.9"), true);
    // A missing part counts as zero, so 2 equals 2.0.0 but is older than 2.0.1.
    EXPECT_EQ(UpdateFeed::isNewer("2.0.0", "2"), false);
    EXPECT_EQ(UpdateFeed::isNewer("2.0.1", "2"), true);
    EXPECT_EQ(UpdateFeed::isNewer("1.2", "1.2.1"), false);
    // A part that is not a plain number makes the answer unknown, which is distinct from "not
    // newer".
    EXPECT_EQ(UpdateFeed::isNewer("1.x", "1"), std::nullopt);
    EXPECT_EQ(UpdateFeed::isNewer("1.-2", "1"), std::nullopt);
}

TEST(UpdateFeed, IsOnlyAnHttpsAddressOrOneOnThisMachine)
{
    const auto address = [](const QString& feed) { return UpdateFeed::address({{UpdateFeed::infoKey, feed}}); };
    EXPECT_EQ(address("https://tolvane.invalid/feed.json"), QUrl("https://tolvane.invalid/feed.json"));
    EXPECT_EQ(address("http://127.0.0.1:8080/feed"), QUrl("http://127.0.0.1:8080/feed"));
    // Plain http passes for the loopback address above but not for another host. Blank text, a
    // file address and a relative name are refused too.
    for (const char* refused : {"", "  ", "http://tolvane.invalid/feed", "file:///etc/passwd", "feed.json"})
        EXPECT_EQ(address(refused), std::nullopt) << refused;
    EXPECT_EQ(UpdateFeed::address({}), std::nullopt);
}

TEST(UpdateFeed, OffersOnlyANewerVersionAndNeverCallsAFailureUpToDate)
{
    HttpStandIn feed;
    HttpSession session({});
    const auto check = [&](const Reply& reply) {
        // The reply has to be in place before the request is made.
        feed.script("GET /feed", reply);
        return UpdateFeed::check(session, feed.url("/feed"), "1.2.0", {});
    };
    EXPECT_EQ(check(Reply::json({{"version", "1.3"}, {"page", "https://tolvane.invalid/get"}})),
              (UpdateOffer{"1.3", QUrl("https://tolvane.invalid/get")}));
    // 1.2 equals the running 1.2.0, so there is neither an offer nor an error.
    EXPECT_EQ(check(Reply::json({{"version", "1.2"}, {"page", "https://tolvane.invalid/get"}})), std::nullopt);

    // Covers a server error, a missing or unreadable version, a newer version whose page is not
    // https, a body that is not JSON, and a dropped connection.
    const std::vector<Reply> failures{
        Reply::error(500, "down"),
        Reply::json({{"page", "https://tolvane.invalid/get"}}),
        Reply::json({{"version", "next"}}),
        Reply::json({{"version", "2.0"}, {"page", "http://tolvane.invalid/get"}}),
        Reply::json({{"version", "2.0"}, {"page", "javascript:alert(1)"}}),
        {200, "not json"},
        Reply::drop(),
    };
    for (const Reply& failure : failures)
        EXPECT_TRUE(thrownBy<Error>([&] { (void)check(failure); })) << failure.body.toStdString();
    feed.stop();
}

} // namespace
} // namespace tolvane
