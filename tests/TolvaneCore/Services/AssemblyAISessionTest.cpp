#include "ServicesTest.h"
#include "TolvaneCore/Services/AssemblyAIProvider.h"
#include "support/Base/LogCapture.h"

namespace tolvane {
namespace {

using Manner = AssemblyAILiveStandIn::Manner;
using testing::Each;
using testing::ElementsAre;

struct AssemblyAISessionTest : ServicesTest {
    AssemblyAILiveStandIn& live = services.live;
    std::shared_ptr<Shared<QString>> partial = std::make_shared<Shared<QString>>();
    std::shared_ptr<TranscriptionSession> take = makeTake({.apiKey = AssemblyAIStandIn::key});

    std::shared_ptr<TranscriptionSession> makeTake(AssemblyAIProvider::Options options, TranscriptionConfig config = {})
    {
        // The provider is a temporary, so the session has to work after the provider is gone.
        return AssemblyAIProvider(std::move(options), clock).makeSession(config);
    }

    void start()
    {
        // The callback holds its own share of the text, so a late partial still has somewhere to
        // go.
        take->start([shown = partial](const QString& text) { shown->set(text); }, {});
    }

    Running<void> starting()
    {
        return Running([this](const std::stop_token&) { start(); });
    }

    Running<TranscriptResult> finishing()
    {
        return Running([this](const std::stop_token& stop) { return take->finish(1.5s, stop); });
    }

    bool shows(const QString& text)
    {
        return waitFor([&] { return partial->get() == text; });
    }

    // True once a connection exists and exactly one waiter sits on the clock. Advancing earlier
    // could move the time before the wait has begun, and the wait would then not end.
    bool isWaiting()
    {
        return waitFor([&] { return clock.waiting() == 1 && !live.takes().empty(); });
    }
};

TEST_F(AssemblyAISessionTest, AudioFromBeforeBeginArrivesInOrderAndInWholeChunks)
{
    // Running digits make a lost, repeated or swapped stretch visible, which silence would hide.
    QByteArray audio;
    for (int number = 0; audio.size() < 9000; ++number)
        audio += QByteArray::number(number);
    audio.truncate(9000);
    live.setManner(Manner::neverBegins);
    live.setTranscript("Bună ziua");

    // The audio comes in three parts: 2500 bytes before start(), 1000 while the connection waits
    // for Begin, and 5500 afterwards.
    take->append(audio.first(2500));
    auto connecting = starting();
    ASSERT_TRUE(isWaiting());
    take->append(audio.sliced(2500, 1000));
    live.setManner(Manner::answers);
    live.send(R"({"type": "Begin"})");
    connecting.take();
    take->append(audio.sliced(3500));
    ASSERT_TRUE(shows("Bună"));
    clock.advance(2s);

    // The last field follows the clock, which moved by 2 s; it is not the length of the 9000
    // bytes.
    EXPECT_EQ(take->finish(1.5s, {}), (TranscriptResult{"Bună ziua", false, "assemblyai", 2s}));
    take.reset();
    ASSERT_TRUE(waitFor([&] { return live.takes()[0].closeCode == 1000; }));
    EXPECT_THAT(live.takes()[0].chunks, Each(testing::SizeIs(1600)));
    // 9000 bytes fill five chunks of 1600 and leave 1000, so the sixth is padded with 600 zero
    // bytes.
    EXPECT_EQ(live.takes()[0].chunks.join(), audio + QByteArray(600, '\0'));
    EXPECT_THAT(live.takes()[0].commands, ElementsAre("ForceEndpoint", "Terminate"));
}

TEST_F(AssemblyAISessionTest, TheAccountsTokenAndTheTermsTravelInTheAddress)
{
    // The first term is one character too long and is dropped; the one with 50 characters is the
    // longest kept. Of the rest, 100 go out: these two and 98 of the repeats, which are not
    // merged.
    QStringList terms{QString(51, u'a'), "C++ & ă/%", QString(50, u'a')};
    terms += QStringList(150, "term");
    take = makeTake({.apiKey = "own-key", .proxy = account}, {.keyterms = terms});
    start();

    const auto connection = live.takes().at(0);
    const auto list = [&](const char* name) {
        return Json::fromBytes<QStringList>(connection.query.queryItemValue(name, QUrl::FullyDecoded).toUtf8());
    };
    EXPECT_EQ(connection.authorization, "");
    EXPECT_EQ(list("keyterms_prompt"), terms.mid(1, 100));
    EXPECT_THAT(list("language_codes"), ElementsAre("ro", "en"));
    // A plus sign in a query is commonly read as a space, so "C++" must travel percent-encoded.
    EXPECT_FALSE(connection.query.toString().contains(u'+'));
}

TEST(AssemblyAIProviderTest, TheAddressNamesNoLanguagesAndTermsWhenThereAreNone)
{
    const QUrl endpoint("wss://live.invalid/v3/ws");
    const auto query = [&](const QStringList& languages) {
        return AssemblyAIProvider::connectionURL(endpoint, "m", {.sampleRate = 8000, .languageCodes = languages})
            .query(QUrl::FullyEncoded);
    };
    EXPECT_EQ(query({}), "speech_model=m&sample_rate=8000&encoding=pcm_s16le");
    // A language code that is not known is left out, as if none had been given.
    EXPECT_EQ(query({"xx"}), query({}));
}

TEST_F(AssemblyAISessionTest, TurnsJoinInOrderAndAnUnfinishedOneIsWaitedFor)
{
    live.setManner(Manner::onlyBegins);
    start();
    // None of these may end the session or show up as text. The last one would otherwise put
    // something between turns 0 and 2.
    for (const char* garbage : {"{", "[]", R"({"type": 5})", R"({"type": "Turn", "turn_order": 1, "transcript": 5})"})
        live.send(garbage);
    live.sendTurn(2, "two", true);
    // A later message for the same turn replaces its text and can reopen it, so turn 2 is
    // unfinished again. Turn 0 arrives last but is shown first, because the turn's number sets the
    // order.
    live.sendTurn(2, "too", false);
    live.sendTurn(0, "zero", true);
    ASSERT_TRUE(shows("zero too"));

    auto ending = finishing();
    ASSERT_TRUE(isWaiting());
    clock.advance(1.5s);
    // The open turn uses up the whole 1.5 s, and the result is marked as resting on partial text.
    EXPECT_EQ(ending.take(), (TranscriptResult{"zero too", true, "assemblyai", 1.5s}));
}

TEST_F(AssemblyAISessionTest, SettledTurnsOrTerminationEndTheWaitEarly)
{
    live.setManner(Manner::onlyBegins);
    start();
    live.sendTurn(0, "done", true);
    ASSERT_TRUE(shows("done"));
    auto settled = finishing();
    ASSERT_TRUE(isWaiting());
    // With all turns ended, a short quiet time is enough: 0.31 s of the 1.5 s allowed.
    clock.advance(0.31s);
    EXPECT_FALSE(settled.take().usedPartial);

    take = makeTake({.apiKey = AssemblyAIStandIn::key});
    start();
    // After Termination a close with code 1000 is a normal end, and finish() returns without the
    // clock moving. The same code without Termination is a failure, as the next test shows.
    live.send(R"({"type": "Termination"})");
    live.close(1000, "");
    EXPECT_FALSE(take->finish(1.5s, {}).usedPartial);
}

TEST_F(AssemblyAISessionTest, TheFirstFailureMidStreamIsKept)
{
    // A server's error message outranks the close or drop that follows it. If it has no error
    // text, the whole message is quoted; if it has no type, the error text alone marks it as a
    // server error.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { live.close(1008, ""); }, "Connection: close 1008  | stt.connection"},
        {[&] { live.close(1000, "bye"); }, "Connection: close 1000 bye | stt.connection"},
        {[&] { live.drop(); }, "Connection: The remote host closed the connection | stt.connection"},
        {[&] { live.send(R"({"type": "Error", "error": "quota"})"), live.drop(); }, "Server: quota | stt.server"},
        {[&] { live.send(R"({"type": "Error"})"); }, R"(Server: {"type": "Error"} | stt.server)"},
        {[&] { live.send(R"({"error": "Invalid token"})"), live.close(1011, ""); },
         "Server: Invalid token | stt.server"},
    };
    for (const auto& [mishap, expected] : cases) {
        take = makeTake({.apiKey = AssemblyAIStandIn::key});
        start();
        mishap();
        // Waiting here proves that the session noticed the failure by itself, before finish() was
        // called.
        ASSERT_TRUE(waitFor([&] { return take->failure() != nullptr; })) << expected;
        EXPECT_EQ(failureOf([&] { take->finish(1s, {}); }), QString(expected));
    }
}

TEST_F(AssemblyAISessionTest, AStartThatFailsSaysWhyAndKeepsSecrets)
{
    const LogCapture log;
    const auto failureWith = [&](AssemblyAIProvider::Options options) {
        take = makeTake(std::move(options));
        // Finishing too early fails, but that error does not stick: the start that follows reports
        // its own.
        EXPECT_THAT(failureOf([&] { take->finish(1s, {}); }), HasText("stt.not_started"));
        QString failure = failureOf([&] { start(); });
        EXPECT_TRUE(take->failure());
        return failure;
    };
    EXPECT_THAT(failureWith({.apiKey = ""}), HasText("AssemblyAI is missing"));
    EXPECT_THAT(failureWith({.apiKey = "wrong-secret"}), HasText("close 1008 Invalid API key"));
    EXPECT_THAT(failureWith({.proxy = account, .endpoint = "ws:" + services.groq.url().toString().sliced(5)}),
                HasText("404"));

    // Answers to the request for a token. A pause of live text has its own message, other 429
    // answers keep the plain status, and a 200 without a token is still a failure.
    const std::pair<Reply, const char*> tokenAnswers[] = {
        {Reply::error(429, "live_paused"), "live text paused until the 1st"},
        {Reply::error(429, "slow_down"), "stt.http 429"},
        {{403}, "account.revoked"},
        {{200, "{}"}, "stt.http 200"},
        {{200, "{"}, "sys.cocoa"},
    };
    for (const auto& [reply, expected] : tokenAnswers) {
        services.account.script("POST", reply);
        EXPECT_THAT(failureWith({.proxy = account}), HasText(expected));
    }
    // "speech_model" is a parameter of the connection's address, so finding it would mean that the
    // address was logged along with what it carries.
    EXPECT_FALSE(log.lines().join(u' ').contains(QRegularExpression("secret|token|speech_model")));
}

TEST_F(AssemblyAISessionTest, GivesUpOnAServiceThatNeverBegins)
{
    live.setManner(Manner::neverBegins);
    auto connecting = starting();
    ASSERT_TRUE(isWaiting());
    clock.advance(1s);
    EXPECT_EQ(thrownBy<TranscriptionError>([&] { connecting.take(); }), TranscriptionError::connectTimeout());
}

TEST_F(AssemblyAISessionTest, CancellingEndsEveryStageAsCancelled)
{
    live.setManner(Manner::neverBegins);
    auto awaitingBegin = starting();
    ASSERT_TRUE(isWaiting());
    take->cancel();
    EXPECT_THROW(awaitingBegin.take(), CancellationError);
    EXPECT_THROW(take->finish(1s, {}), CancellationError);
    ASSERT_TRUE(waitFor([&] { return live.takes()[0].closeCode.has_value(); }));
    // Cancelling is not recorded as a failure, though both start() and finish() throw.
    EXPECT_FALSE(take->failure());

    services.account.script("POST", Reply::stall());
    take = makeTake({.proxy = account});
    auto fetchingToken = starting();
    ASSERT_TRUE(waitFor([&] { return services.account.requests().size() == 1; }));
    take->cancel();
    // The held token answer is let go after the cancel, and start() must not carry on with it.
    services.account.release();
    EXPECT_THROW(fetchingToken.take(), CancellationError);

    live.setManner(Manner::onlyBegins);
    take = makeTake({.proxy = account});
    start();
    auto ending = finishing();
    // This stage is ended through the caller's stop token, not through cancel().
    ending.stop();
    EXPECT_THROW(ending.take(), CancellationError);
    // The session cancelled while fetching its token never opened a connection, so just the first
    // and the third are counted.
    EXPECT_EQ(live.takes().size(), 2);
}

} // namespace

} // namespace tolvane
