/*
 * Checks which account, route and pipeline TolvaneFactory derives from a settings object and a key
 * store. The tests begin with the fixture's settings and keys, change a field or two and ask
 * again, so an expectation depends on the changes made above it in the same test. Nothing is
 * transcribed here; the checks look at returned values, provider ids and whether a pointer is set.
 */
#include "DictationTest.h"
#include "support/Base/LogCapture.h"

namespace tolvane {
namespace {

using Factory = DictationTest;
using testing::Contains;
using Route = TolvaneFactory::RecordingRouteKind;

TEST_F(Factory, FindsTheAccount)
{
    EXPECT_EQ(TolvaneFactory::account(settings, keys), std::nullopt);
    settings.useOwnKeys = false;
    // A stored invite text that holds no code counts as no account at all.
    EnvKeyStore::Values stored{{inviteCodeAccount, "no code here"}};
    EXPECT_EQ(TolvaneFactory::account(settings, EnvKeyStore(stored)), std::nullopt);

    stored[inviteCodeAccount] = "Your code: qx-test-aaaa-bbbb-1234, enjoy";
    // An address without a scheme gives way to defaultBaseURL(), and the code is picked out of the
    // sentence around it.
    settings.proxyURL = "bare.example";
    EXPECT_EQ(TolvaneFactory::account(settings, EnvKeyStore(stored)),
              (ProxyAccount{ProxyAccount::defaultBaseURL(), AccountStandIn::inviteCode}));

    // The invite code is still stored, so these cases also show that a session token takes
    // precedence. Plain http passes only because the two hosts are this computer.
    stored[sessionTokenAccount] = "token";
    for (const char* address : {"https://own.example/base", "http://127.0.0.1:8080", "http://localhost/base"}) {
        settings.proxyURL = address;
        EXPECT_EQ(TolvaneFactory::account(settings, EnvKeyStore(stored)),
                  (ProxyAccount{QUrl(settings.proxyURL), "token"}));
    }
}

TEST_F(Factory, ACredentialNeverTravelsUnencryptedToAnotherComputer)
{
    settings.useOwnKeys = false;
    for (const char* address : {"http://own.example/base", "ws://own.example"}) {
        // A new capture for each address, so that a line logged for the first cannot satisfy the
        // check for the second.
        const LogCapture log;
        settings.proxyURL = address;
        EXPECT_EQ(TolvaneFactory::account(settings, keys), std::nullopt) << address;
        EXPECT_EQ(TolvaneFactory::recordingRoute(settings, keys), std::nullopt) << address;
        EXPECT_THAT(log.lines(), Contains(HasText("proxyURL must be an https address"))) << address;
    }
}

TEST_F(Factory, GroqAsTheLiveProviderNeedsNoSecondPass)
{
    TolvaneSettings polish = settings;
    polish.languageCodes = {"pl"};
    TolvaneSettings chosen = settings;
    chosen.primaryProvider = "groq";
    // Three separate ways lead to groq: Polish as the language, groq as the chosen provider, and
    // the keyboard pipeline with unchanged settings.
    for (const DictationPipeline& pipeline : {TolvaneFactory::pipeline(polish, keys, {}, {}, nullptr),
                                              TolvaneFactory::pipeline(chosen, keys, {}, {}, nullptr),
                                              TolvaneFactory::keyboardPipeline(settings, keys, {}, {}, nullptr)}) {
        EXPECT_EQ(pipeline.primary->id(), "groq");
        EXPECT_FALSE(pipeline.finalTranscriber || pipeline.fallback);
    }
}

TEST_F(Factory, RoutesRecordings)
{
    // Holds a provider key but no account credential, so it gives no route while useOwnKeys is
    // off.
    const EnvKeyStore keyOnly({{rawValue(APIKeyName::assemblyAI), "key"}});
    const std::tuple<bool, EnvKeyStore, std::optional<Route>> cases[] = {
        {false, keys, Route::account},
        {false, keyOnly, std::nullopt},
        {true, keys, Route::direct},
        {true, EnvKeyStore(), std::nullopt},
    };
    for (const auto& [ownKeys, store, route] : cases) {
        settings.useOwnKeys = ownKeys;
        EXPECT_EQ(TolvaneFactory::recordingRoute(settings, store), route);
        const auto transcriber =
            TolvaneFactory::recordingTranscriber(settings, store, std::make_shared<NetworkEpisodeHTTP>());
        // The transcriber must be null exactly when there is no route, so callers can rely on
        // either answer.
        EXPECT_EQ(transcriber != nullptr, route.has_value());
    }
}

} // namespace
} // namespace tolvane
