#include "ServicesTest.h"
#include "TolvaneCore/Services/AccountClient.h"
#include "TolvaneCore/Services/ServiceAddresses.h"

namespace tolvane {
namespace {

struct AccountTest : ServicesTest {
    AccountClient client{services.account.url("/")};
};

TEST_F(AccountTest, SignsInReadsTheUsageAndSignsOut)
{
    client.start("ana@example.com", "ro", {});
    const QString token = client.verify("ana@example.com", AccountStandIn::signInCode, "laptop", {});
    EXPECT_EQ(token, account.credential);
    EXPECT_EQ(account.usage(session, {}).meetingTimeUsedText(), "42 min of 10 hours used");
    EXPECT_EQ(client.checkoutURL(token, "meetings", "month", {}), QUrl("https://billing.invalid/checkout"));

    client.signOut(token, {});
    // Signing out ended the session on the server too, so the old token is refused. Each client
    // reports that in its own terms.
    EXPECT_THAT(failureOf([&] { client.deleteAccount(token, {}); }), HasText("signin.session_ended"));
    EXPECT_THAT(failureOf([&] { std::ignore = account.usage(session, {}); }), HasText("account.signed_out"));
}

TEST_F(AccountTest, ItsOwnOperationsFailOnlyInItsOwnWords)
{
    // A known error code decides, whatever the status. Unknown codes, HTML, a URL of the wrong
    // type and a `file:` address all become the same general message, so nothing from the server
    // is shown as it came.
    const std::pair<Reply, const char*> cases[] = {
        {Reply::error(500, "too_many_requests"), "signin.too_many_requests"},
        {Reply::error(409, "checkout_in_progress"), "A checkout is already opening."},
        {Reply::error(400, "unheard_of"), "signin.server_problem"},
        {{500, "<html>"}, "signin.server_problem"},
        {{200, R"({"url": 5})"}, "signin.server_problem"},
        {Reply::json({{"url", "file:///usr/bin/xterm"}}), "signin.server_problem"},
    };
    const auto openPortal = [&] { std::ignore = client.portalURL(account.credential, {}); };
    for (const auto& [reply, expected] : cases) {
        services.account.script("POST", reply);
        EXPECT_THAT(failureOf(openPortal), HasText(expected));
    }

    services.account.stop();
    EXPECT_THAT(failureOf(openPortal), HasText("signin.no_internet"));
    // Signing out must work offline, so a server that can't be reached isn't reported.
    EXPECT_NO_THROW(client.signOut(account.credential, {}));
}

TEST_F(AccountTest, RefusalsAndBadUsageRecordsAreToldApart)
{
    // For a 402 the code in the body can name a narrower limit, and an empty or odd body falls
    // back to the general one. In the 401 and 403 cases the status decides. Another status keeps
    // its number and body in the message.
    const std::pair<Reply, const char*> cases[] = {
        {{402}, "account.limit_reached"},
        {{402, R"({"error": 5})"}, "account.limit_reached"},
        {Reply::error(402, "meeting_hours"), "account.meeting_hours"},
        {Reply::error(401, "other"), "account.invalid_code"},
        {Reply::error(403, "session_ended"), "account.revoked"},
        {{500, "down"}, "HTTP 500: down | stt.http 500"},
        {{200, R"({"name": "", "month": "", "usedUSD": 0})"}, "sys.cocoa"},
        {{200, R"({"name": "", "month": "", "usedUSD": 0, "capUSD": 1, "tier": null})"}, "no failure"},
    };
    // In the last two cases the request itself succeeds. A record without `capUSD` can't be read,
    // while a null `tier` is taken as absent.
    for (const auto& [reply, expected] : cases) {
        services.account.script("GET /v1/me", reply);
        EXPECT_THAT(failureOf([&] { std::ignore = account.usage(session, {}); }), HasText(expected));
    }
}

TEST(ProxyAccountTest, FindsAnInviteCodeHoweverItWasTyped)
{
    // Case, spaces, line breaks and the kind of dash don't matter. In the second text a 9 follows
    // the sixteenth character after the prefix and is left out.
    for (const char* text : {"qx–ab12 cd34 − ef56\ngh78", "Your code: QXAB12CD34EF56GH789."})
        EXPECT_EQ(ProxyAccount::inviteCode(text), "QX-AB12-CD34-EF56-GH78");
    // One group is missing in the first and one character in the second. A short code is refused,
    // not padded or guessed.
    for (const char* text : {"QX-AB12-CD34-EF56", "QX-AB12-CD3-EF56-GH78"})
        EXPECT_EQ(ProxyAccount::inviteCode(text), std::nullopt);
}

TEST(AccountUsageTest, DescribesThePlan)
{
    // The date is written in the default locale, so it is fixed here and set back after the loop.
    QLocale::setDefault(QLocale("en_US"));
    const std::pair<AccountUsage, const char*> cases[] = {
        {{.plan = "cancelled", .accessEndsAt = "2026-03-01T10:00:00.000Z", .tier = "meetings"},
         "Tolvane Meetings · Active until Mar 1, 2026"},
        {{.plan = "cancelled", .accessEndsAt = "soon"}, "Active until "},
        {{.plan = "past_due", .tier = "Meetings"}, "Payment problem"},
        {{.plan = "active", .hasAccess = false, .tier = "dictation"}, "Ended"},
    };
    for (const auto& [usage, expected] : cases)
        EXPECT_EQ(usage.statusText(), expected);
    QLocale::setDefault(QLocale::system());

    const CheckoutRefusal refusal(CheckoutRefusal::Kind::alreadySubscribed);
    // Pointing to the subscription page needs a portal address and a plan other than "free".
    // Otherwise the general description is used.
    EXPECT_THAT(refusal.message(AccountUsage{.portalURL = "x"}), HasText("Manage subscription"));
    EXPECT_EQ(refusal.message(AccountUsage{.plan = "free", .portalURL = "x"}), refusal.description());
}

TEST(AccountUsageTest, RoundsAndClampsWhatIsUsed)
{
    const auto used = [](int seconds, int included) {
        return AccountUsage{.meetingSecondsUsed = seconds, .meetingSecondsIncluded = included};
    };
    // Minutes are rounded to the nearest one: 29 s gives 0 and 30 s gives 1. Likewise 3570 s is
    // 59.5 minutes and shows as 1 hour.
    EXPECT_EQ(used(29, 30).meetingTimeText(), "0 min of 1 min");
    EXPECT_EQ(used(3570, 5400).meetingTimeText(), "1 hour of 1 h 30 min");
    EXPECT_EQ(used(5, 0).meetingTimeText(), std::nullopt);
    // 5 of 2 seconds would be 2.5, so the share is capped at 1, and negative use counts as 0.
    // Without a limit to divide by there is no share.
    EXPECT_EQ(used(5, 2).meetingsShare(), 1);
    EXPECT_EQ((AccountUsage{.usedUSD = -3, .capUSD = 20}).allowanceShare(), 0);
    EXPECT_EQ((AccountUsage{.usedUSD = 3, .capUSD = 0}).allowanceShare(), std::nullopt);
}

TEST(ServiceAddressesTest, KeysNeverTravelUnencryptedToAnotherMachine)
{
    // Plain HTTP to another host is ignored and the built-in address stays. An unencrypted address
    // is accepted for the loopback `[::1]`, and an encrypted one for another host.
    qputenv("TOLVANE_GROQ_URL", "http://example.com");
    qputenv("TOLVANE_ASSEMBLYAI_LIVE_URL", "ws://[::1]:8000");
    qputenv("TOLVANE_ACCOUNT_URL", "https://example.com:8443");

    const ServiceAddresses addresses = ServiceAddresses::current();
    EXPECT_EQ(addresses.groq, QUrl("https://api.groq.com"));
    EXPECT_EQ(addresses.assemblyAILive, QUrl("ws://[::1]:8000"));
    EXPECT_EQ(addresses.account, QUrl("https://example.com:8443"));
    EXPECT_TRUE(addresses.namesAccountService);
}

} // namespace

} // namespace tolvane
