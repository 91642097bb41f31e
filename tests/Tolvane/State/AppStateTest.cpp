#include "Tolvane/State/AppState.h"

#include "Tolvane/State/AccountUsageModel.h"
#include "TolvaneCore/Meetings/FinalTranscriptionQueue.h"
#include "TolvaneCore/Storage/Json.h"
#include "TolvanePlatform/Base/Background.h"
#include "TolvanePlatform/Base/Files.h"
#include "support/Base/Gate.h"
#include "support/Base/TestClock.h"
#include "support/Base/Testing.h"
#include "support/Desktop/PrivateDesktop.h"
#include "support/Diagnostics/RecordedDiagnostics.h"
#include "support/Services/Running.h"
#include "support/StandIns/StandIns.h"

namespace tolvane {
namespace {

class AppStateTest : public testing::Test {
protected:
    AppStateTest() { desktop.startKeyring(); }

    AppState& launch()
    {
        // Replacing the state destroys the old one, so calling this again acts as a new run over
        // the same files and keyring.
        state.emplace();
        EXPECT_TRUE(waitFor([&] { return !state->readingKeys(); }));
        return *state;
    }

    AppState& launchSignedIn()
    {
        EXPECT_TRUE(keyring.setSessionToken(AccountStandIn::sessionToken));
        return launch();
    }

    bool saveSession(const QString& token)
    {
        // Empty until the callback comes, which keeps "no answer yet" apart from an answer of
        // false.
        std::optional<bool> saved;
        state->saveSession(token, &*state, [&](bool stored) { saved = stored; });
        EXPECT_TRUE(waitFor([&] { return saved.has_value(); }));
        return saved == true;
    }

    std::exception_ptr deleteAccount()
    {
        // Two levels: the optional says whether the callback came, and a null pointer inside it
        // means success. `EXPECT_TRUE(deleteAccount())` therefore expects a failure.
        std::optional<std::exception_ptr> outcome;
        state->deleteAccount(&*state, [&](const std::exception_ptr& error) { outcome = error; });
        EXPECT_TRUE(waitFor([&] { return outcome.has_value(); }));
        return outcome.value_or(nullptr);
    }

    QUuid saveMeeting()
    {
        const SavedNote note{.id = QUuid::createUuid(), .title = "Standup", .createdAt = clock.now()};
        EXPECT_TRUE(state->notes->save(note));
        return note.id;
    }

    [[nodiscard]] FinalJob jobFor(const QUuid& id) const
    {
        return {.noteID = id, .language = "en", .tracks = {FinalJob::Track::me()}, .createdAt = clock.now()};
    }

    PrivateDesktop desktop;
    StandIns services;
    const KeychainKeyStore keyring{"com.tolvane.mac"};
    TestClock clock;
    // Declared last, so it is destroyed first, while the clock, services and desktop it uses still
    // exist.
    std::optional<AppState> state;
};

TEST_F(AppStateTest, TheFirstRunChoosesTheModeThatCanWork)
{
    const auto firstRunUsesOwnKeys = [&](const QString& proxyURL = {}) {
        // The file holds only the proxy address, so no mode counts as chosen and the launch
        // decides afresh. The result is read back from disk, which shows that the decision was
        // saved.
        Files::write(TolvaneSettings::fileURL(), Json::toBytes(QJsonObject{{"proxyURL", proxyURL}}));
        launch();
        EXPECT_TRUE(TolvaneSettings::load().accountModeChosen);
        return TolvaneSettings::load().useOwnKeys;
    };

    // The keyring fills up from case to case, so their order matters. With an account service at
    // hand, these two keys are not enough to choose own keys.
    ASSERT_TRUE(keyring.set("key", APIKeyName::assemblyAI) && keyring.set("key", APIKeyName::groq));
    EXPECT_FALSE(firstRunUsesOwnKeys());

    const QByteArray service = qgetenv("TOLVANE_ACCOUNT_URL");
    // The environment belongs to the whole process, so the address is kept and put back for the
    // later cases.
    qunsetenv("TOLVANE_ACCOUNT_URL");
    EXPECT_TRUE(firstRunUsesOwnKeys());
    EXPECT_TRUE(state->needsAccountSetup());
    // The same address given as the proxy in the settings leads to the account again, while a
    // foreign one leads to own keys.
    EXPECT_FALSE(firstRunUsesOwnKeys(QString::fromUtf8(service)));
    EXPECT_TRUE(firstRunUsesOwnKeys("http://own.example"));
    qputenv("TOLVANE_ACCOUNT_URL", service);

    ASSERT_TRUE(keyring.set("key", APIKeyName::anthropic));
    EXPECT_TRUE(firstRunUsesOwnKeys());

    // An invite code outweighs even the set of keys that has just won.
    ASSERT_TRUE(keyring.setInviteCode(AccountStandIn::inviteCode));
    EXPECT_FALSE(firstRunUsesOwnKeys());
    EXPECT_FALSE(state->needsAccountSetup());
}

TEST_F(AppStateTest, NothingIsDecidedFromAKeyringThatGaveNoAnswer)
{
    const QString noTranscriber = "Sign in or add your AssemblyAI key to make the final transcript.";
    desktop.stopKeyring();
    state.emplace(clock);
    ASSERT_TRUE(waitFor([&] { return !state->readingKeys(); }));
    EXPECT_EQ(state->keyringUnanswered()->kind(), Keyring::KeyringError::Kind::unanswered);
    const QUuid meeting = saveMeeting();
    state->finalTranscripts()->enqueue(jobFor(meeting));
    state->runFinalTranscripts(false);
    // The run must be over before the next line can show that the message was not written. A
    // silent keyring does not prove that the key is missing, so the note must not say so.
    ASSERT_TRUE(stopBackgroundWork(30s));
    EXPECT_NE(state->notes->note(meeting)->stageMessage, noTranscriber);
    EXPECT_FALSE(TolvaneSettings::load().accountModeChosen);

    // Each use reads it again, and what waits for the read runs once it ends, unless its receiver has gone.
    state->needKeys();
    EXPECT_TRUE(state->readingKeys());
    QStringList ran;
    auto gone = std::make_unique<QObject>();
    state->whenKeysRead(gone.get(), [&] { ran.append("gone"); });
    state->whenKeysRead(&*state, [&] { ran.append("state"); });
    // The receiver goes while the read is still under way, so its callback is pending and has to
    // be dropped.
    gone.reset();
    ASSERT_TRUE(waitFor([&] { return !state->readingKeys(); }));
    EXPECT_EQ(ran, QStringList{"state"});
    EXPECT_TRUE(state->keyringUnanswered());

    // A change that the keyring takes shows that it answers now.
    desktop.startKeyring();
    state->changeKeys([](const KeychainKeyStore& keys) { return keys.set("s-key", APIKeyName::soniox); }, &*state, {});
    ASSERT_TRUE(waitFor([&] { return !state->readingKeys() && !state->keyringUnanswered(); }));
    EXPECT_TRUE(TolvaneSettings::load().accountModeChosen);
    // The waiting job runs again without being asked. The only key stored is for another service,
    // so now the missing transcriber is a fact and the note may say so.
    EXPECT_TRUE(waitFor([&] { return state->notes->note(meeting)->stageMessage == noTranscriber; }));
    state->needKeys();
    EXPECT_FALSE(state->readingKeys()) << "read again after an answer";
}

TEST_F(AppStateTest, ALaterRunWritesSettingsOnlyWhenTheyChange)
{
    const QByteArray stored = R"({"accountModeChosen": true, "developerMode": true})";
    Files::write(TolvaneSettings::fileURL(), stored);

    // The object expression is evaluated before the argument, so `state` is already launched when
    // its settings are read.
    launch().setSettings(state->settings());
    EXPECT_FALSE(state->settings().developerMode);
    // The file is compared byte for byte. `developerMode` is true in it but false in memory, so
    // any rewrite would show.
    EXPECT_EQ(Files::read(TolvaneSettings::fileURL()), stored);

    EXPECT_TRUE(state->editSettings([](TolvaneSettings& settings) { settings.paused = true; }));
    EXPECT_TRUE(TolvaneSettings::load().paused);
}

TEST_F(AppStateTest, SigningInReplacesTheInviteCodeUnlessTheKeyringRefuses)
{
    ASSERT_TRUE(keyring.setInviteCode(AccountStandIn::inviteCode));
    launch().editSettings([](TolvaneSettings& settings) { settings.useOwnKeys = true; });

    desktop.stopKeyring();
    EXPECT_FALSE(saveSession("token"));
    EXPECT_TRUE(state->settings().useOwnKeys);
    // The code can still be read here although the keyring is stopped, so the failed sign-in has
    // not cost the user the old access.
    EXPECT_TRUE(state->keychain->inviteCode());

    desktop.startKeyring();
    EXPECT_TRUE(saveSession("token"));
    EXPECT_FALSE(state->settings().useOwnKeys);
    EXPECT_EQ(state->sessionToken(), "token");
    EXPECT_FALSE(state->keychain->inviteCode());
}

TEST_F(AppStateTest, TheCredentialsGoOnlyWithTheAccount)
{
    launchSignedIn();
    services.account.script("POST /v1/account/delete", Reply::error(500, "down"));
    EXPECT_TRUE(deleteAccount());
    EXPECT_TRUE(state->sessionToken());

    // A session that has already ended counts as a successful deletion, unlike the server error
    // above, so the token goes.
    services.account.script("POST /v1/account/delete", Reply::error(401, "session_ended"));
    EXPECT_FALSE(deleteAccount());
    EXPECT_FALSE(state->sessionToken());
}

TEST_F(AppStateTest, UsageIsFetchedOnceForAllWhoAskAndAFailureReportedOnRequest)
{
    const RecordedDiagnostics diagnostics;
    AccountUsageModel& model = launchSignedIn().accountUsage();

    model.refresh(false);
    // The second call comes while the first fetch is under way and joins it, hence the single
    // request.
    model.refresh(false);
    ASSERT_TRUE(waitFor([&] { return model.usage().has_value(); }));
    EXPECT_EQ(services.account.requests("GET").size(), 1U);

    services.account.script("GET", Reply::error(403, "revoked"), 2);
    // The silent round goes first because the recorded problems add up: 0 after it, 1 after the
    // reporting one. The model shows the problem in both.
    for (const bool reporting : {false, true}) {
        // Without this, the wait below could be met by the problem of the round before.
        model.clear();
        model.refresh(reporting);
        ASSERT_TRUE(waitFor([&] { return model.problem().has_value(); }));
        EXPECT_EQ(diagnostics.problems().size(), reporting ? 1U : 0U);
    }
}

TEST_F(AppStateTest, UsageThatArrivesAfterLeavingTheAccountIsDropped)
{
    AccountUsageModel& model = launchSignedIn().accountUsage();
    model.refresh(true);
    state->editSettings([](TolvaneSettings& settings) { settings.useOwnKeys = true; });

    ASSERT_TRUE(stopBackgroundWork(30s));
    // Delivers whatever the finished fetch posted to the main thread; otherwise the checks would
    // pass merely because it had not arrived.
    processEvents();

    EXPECT_FALSE(model.usage());
    EXPECT_FALSE(model.problem());
}

TEST_F(AppStateTest, TheRetryCheckLeavesTheMainThreadFreeWhileTheQueueIsBusy)
{
    state.emplace(clock);
    ASSERT_TRUE(waitFor([&] { return !state->readingKeys(); }));
    const auto& queue = state->finalTranscripts();
    const QUuid due = saveMeeting();
    FinalJob failedOnce = jobFor(due);
    failedOnce.attempts = 1;
    // Due exactly when the clock is moved 60 s further on, so the retry check runs inside that
    // call.
    failedOnce.nextTryAt = dateAfter(clock.now(), 60s);
    queue->enqueue(failedOnce);

    // A meeting being handed over holds the queue while its note is written, and the note's file is slow.
    const QUuid busy = saveMeeting();
    Gate slowNote;
    Running writing([&](const std::stop_token&) { state->notes->update(busy, [&](SavedNote&) { slowNote.pass(); }); });
    ASSERT_TRUE(waitFor([&] { return slowNote.waiting() == 1; }));
    Running handingOver([&](const std::stop_token&) { queue->enqueue(jobFor(busy)); });
    // The job file shows that the hand-over is inside the queue, where it now waits for the note
    // that `writing` holds.
    ASSERT_TRUE(waitFor([&] { return Files::exists(queue->folder(busy) + "/job.json"); }));

    clock.advance(60s);
    // Reaching this line with the gate still closed is the proof: a check that waited for the
    // queue here could not have returned.
    EXPECT_EQ(slowNote.waiting(), 1) << "the check waited on the main thread";
    slowNote.open();
    writing.take();
    handingOver.take();
    // No key is stored, so this message on the due note shows that its retry did run once the
    // queue was free.
    EXPECT_TRUE(waitFor([&] {
        return state->notes->note(due)->stageMessage ==
               "Sign in or add your AssemblyAI key to make the final transcript.";
    }));
}

} // namespace
} // namespace tolvane
