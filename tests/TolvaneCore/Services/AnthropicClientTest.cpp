#include "TolvaneCore/Services/AnthropicClient.h"

#include "ServicesTest.h"

namespace tolvane {
namespace {

struct AnthropicClientTest : ServicesTest {
    AnthropicClient client{AnthropicStandIn::key, std::nullopt, session, clock};

    LLMResponse ask(const QString& model = "claude-haiku-4-5", Seconds timeout = 5s)
    {
        return client.complete("Be brief.", "Salut", model, 64, timeout, {});
    }
};

TEST_F(AnthropicClientTest, SendsOneCachedSystemTextAndReadsTheAnswer)
{
    services.anthropic.script("POST", {200, R"({"model": "served", "stop_reason": "max_tokens", "content": [
        {"type": "text", "text": "\nBună "}, {"type": "thinking", "text": "hm"}, {"type": "text", "text": "ziua"}],
        "usage": {"input_tokens": 3, "output_tokens": 4.5, "cache_creation_input_tokens": 7}})"});

    // The two text blocks join without a separator, the thinking block between them is left out,
    // and the leading newline survives. The model is the one the answer names, not the one
    // requested. An output count of 4.5 is no whole number and leaves that field at its default.
    EXPECT_EQ(ask(), (LLMResponse{"\nBună ziua", {.input = 3, .cacheWrite = 7}, "served", "max_tokens"}));
    // The whole body is compared, so a thinking field sent to this model would fail here too.
    EXPECT_EQ(services.anthropic.requests().at(0).json(), jsonOf(R"({"model": "claude-haiku-4-5", "max_tokens": 64,
        "system": [{"type": "text", "text": "Be brief.", "cache_control": {"type": "ephemeral"}}],
        "messages": [{"role": "user", "content": "Salut"}]})"));
}

TEST_F(AnthropicClientTest, ThePrewarmAndTheCallShareAConnection)
{
    // With room for one connection the call cannot overtake the pre-warm, and a closed one would still show.
    HttpSession single({.connectionsPerHost = 1});
    AnthropicClient warmed(AnthropicStandIn::key, std::nullopt, single);
    warmed.prewarm();
    EXPECT_EQ(warmed.complete("", "Salut", "claude-haiku-4-5", 64, 30s, {}).text, "Salut");

    const Received prewarm = services.anthropic.requests("HEAD /v1/messages").at(0);
    // The pre-warm goes out without the key.
    EXPECT_EQ(prewarm.header("x-api-key"), "");
    EXPECT_EQ(prewarm.connection, services.anthropic.requests("POST").at(0).connection);
}

TEST_F(AnthropicClientTest, TheAccountReplacesTheKey)
{
    // Both a key and an account are given; the empty key header below shows that the account wins.
    AnthropicClient relayed("own-key", account);
    const auto call = [&] { return relayed.complete("", "Salut", "m", 64, 30s, {}); };
    EXPECT_EQ(call().text, "Salut");
    EXPECT_EQ(services.account.requests().at(0).header("x-api-key"), "");

    services.account.script("POST", Reply::error(402, "access_ended"));
    EXPECT_EQ(thrownBy<AccountError>(call), AccountError(AccountError::Kind::accessEnded));
    // With neither a key nor an account the call fails with an error of its own kind.
    EXPECT_EQ(thrownBy<LLMError>([] { AnthropicClient("", std::nullopt).complete("", "a", "m", 1, 1s, {}); }),
              LLMError::missingKey());
}

TEST_F(AnthropicClientTest, LearnsTheThinkingTypeThatTheServiceAsksFor)
{
    // A fresh name for each run, so nothing learnt earlier in the process can change the first
    // request.
    const QString model = "claude-" + QUuid::createUuid().toString(QUuid::Id128);
    const Reply refusal = Reply::error(400, R"(Instead send "thinking": {"type": "between_tools"}.)");
    services.anthropic.script("POST", refusal);
    ask(model);
    ask(model);
    services.anthropic.script("POST", refusal);
    // The service now refuses the very type it asked for before. A retry would send the same thing
    // again, so the refusal goes to the caller with its status and body.
    EXPECT_EQ(thrownBy<LLMError>([&] { ask(model); }), LLMError::http(400, refusal.body));

    QStringList sent;
    for (const Received& request : services.anthropic.requests())
        sent.append(request.json().value("thinking")["type"].toString());
    // Four requests for three calls: the first call sends "disabled", is refused and repeats with
    // the type it was told; the second starts with the learnt type; the third sends it once and
    // fails.
    EXPECT_EQ(sent.join(u' '), "disabled between_tools between_tools between_tools");

    // A model that is sent no thinking field, and a refusal that is not inside a JSON string.
    const QString newer = model + "-4-5";
    services.anthropic.script("POST", {400, R"(Please send "thinking": {"type": "adaptive"} instead)"});
    EXPECT_EQ(ask(newer).text, "Salut");
    const auto retried = services.anthropic.requests();
    // The first four requests belong to the calls above, so 4 is the new model's first attempt and
    // 5 its retry.
    EXPECT_FALSE(retried.at(4).json().contains("thinking"));
    EXPECT_EQ(retried.at(5).json().value("thinking"), QJsonObject({{"type", "adaptive"}}));
}

TEST_F(AnthropicClientTest, TheRetryGetsOnlyTheTimeThatIsLeft)
{
    // The refusal is held until release(), so it can use up part of the time before the retry
    // starts.
    services.anthropic.script("POST", Reply::stall(Reply::error(400, R"(send "thinking": {"type": "enabled"})")));
    services.anthropic.script("POST", Reply::stall());
    Running call([&](const std::stop_token&) { return ask("claude-" + QUuid::createUuid().toString(), 5s); });

    ASSERT_TRUE(waitFor([&] { return services.anthropic.requests().size() == 1; }));
    clock.advance(4s);
    services.anthropic.release();
    ASSERT_TRUE(waitFor([&] { return services.anthropic.requests().size() == 2; }));
    // Four of the five seconds are gone, so 1.05 s passes the limit. A retry with a fresh five
    // seconds would still be waiting. The wait above makes the time pass while the retry is under
    // way, not before it.
    clock.advance(1.05s);
    EXPECT_EQ(thrownBy<LLMError>([&] { call.take(); }), LLMError::timeout());
}

TEST_F(AnthropicClientTest, UnusableAnswersFail)
{
    // A long error body is cut to 200 characters. Text that is just white space counts as no text,
    // and the message then lists the block types that did arrive.
    const std::pair<Reply, QString> cases[] = {
        {{500, QByteArray(300, 'x')}, "Anthropic HTTP 500: " + QString(200, u'x') + " | llm.http 500"},
        {{200, R"({"content": [{"type")"}, "| sys.cocoa"},
        {{200, R"({"content": [1]})"}, "Anthropic: no content | llm.bad_response"},
        {{200, R"({"content": [{"type": "thinking"}, {"type": "text", "text": " "}]})"},
         "empty text (stop_reason=?, blocks=[thinking,text])"},
        {{.body = "{}", .manner = Reply::Manner::breaksOff}, "| net.url -1005"},
    };
    for (const auto& [reply, expected] : cases) {
        services.anthropic.script("POST", reply);
        EXPECT_THAT(failureOf([&] { ask(); }), HasText(expected));
    }
}

TEST_F(AnthropicClientTest, TheTimeOutIsTotalAndMayBeAbsurd)
{
    // A number of seconds far beyond what an integer count of milliseconds can hold must still act
    // as a very long limit.
    EXPECT_EQ(ask("m", Seconds(1e300)).text, "Salut");

    services.anthropic.script("POST", Reply::stall(), HttpStandIn::always);
    Running call([&](const std::stop_token&) { return ask("m", 60s); });
    // The call above made the first request, so the stalled one is the second.
    ASSERT_TRUE(waitFor([&] { return services.anthropic.requests().size() == 2; }));
    clock.advance(60s);
    EXPECT_EQ(thrownBy<LLMError>([&] { call.take(); }), LLMError::timeout());

    // NaN compares false with every number, so a plain test for "not above zero" would let it
    // through. Both values time out without the clock moving.
    for (const double timeout : {-1.0, std::nan("")})
        EXPECT_EQ(thrownBy<LLMError>([&] { ask("m", Seconds(timeout)); }), LLMError::timeout());
}

} // namespace

} // namespace tolvane
