/*
 * Runs the queue that the factory builds against local services in place of the real ones. Each
 * launch makes a new queue on the same folder and store, so launching twice acts out a quit and a
 * restart. signIn changes settings and keys inside shared objects, so a queue that already exists
 * is expected to follow the change.
 */
#include "TolvaneCore/Meetings/FinalTranscriptQueueFactory.h"

#include "QueueFixture.h"
#include "TolvaneCore/Settings/EnvKeyStore.h"
#include "support/StandIns/StandIns.h"

namespace tolvane {
namespace {

class FinalTranscriptQueueFactoryTest : public QueueFixture {
protected:
    std::shared_ptr<FinalTranscriptionQueue> launch()
    {
        return FinalTranscriptQueueFactory::make(
            {.root = root,
             .store = store,
             .inputs = inputs,
             .keys = keys,
             .summaryTemplate = [](const auto&) { return SummaryTemplate::general(); },
             .onChange = [](const QUuid&) {}},
            clock);
    }

    void signIn(bool useOwnKeys, const EnvKeyStore::Values& secrets)
    {
        TolvaneSettings settings;
        settings.useOwnKeys = useOwnKeys;
        inputs->setSettings(settings);
        *keys = EnvKeyStore(secrets);
    }

    StandIns outside;
    std::shared_ptr<FinalTranscriptInputs> inputs = std::make_shared<FinalTranscriptInputs>();
    std::shared_ptr<EnvKeyStore> keys = std::make_shared<EnvKeyStore>();
    const QString ownKey = rawValue(APIKeyName::assemblyAI);
};

TEST_F(FinalTranscriptQueueFactoryTest, TakesUpTheRemoteJobAfterAQuitWithoutUploadingAgain)
{
    signIn(true, {{ownKey, AssemblyAIStandIn::key}, {rawValue(APIKeyName::anthropic), AnthropicStandIn::key}});
    outside.setSpeech("Trimit oferta vineri.");
    outside.anthropic.setAnswer("Gata.");
    const QUuid id = queueMeeting();

    outside.assemblyAI.holdJobs(true);
    {
        // A thread waiting on the clock means that the run has got as far as waiting for a held
        // job. Leaving the block requests a stop and joins the thread, which is the quit.
        const std::jthread run([&](const std::stop_token& stop) { launch()->runPending(false, stop); });
        ASSERT_TRUE(waitFor([&] { return clock.waiting() > 0; }));
    }
    outside.assemblyAI.holdJobs(false);
    // The new queue has to find the job already sent from what was kept on disk; otherwise the
    // upload count below would exceed two.
    launch()->runPending(false, {});

    EXPECT_EQ(note(id).stage, TranscriptStage::final);
    EXPECT_EQ(note(id).segments.size(), 2);
    EXPECT_EQ(note(id).summary, "Gata.");
    EXPECT_EQ(outside.assemblyAI.requests("POST /v2/upload").size(), 2) << "one for each track";
}

TEST_F(FinalTranscriptQueueFactoryTest, TriesAJobOnlyWithTheCredentialsOfTheModeThatIsChosenNow)
{
    // With both services down a job that is tried fails and gets a wakeAt for its next try. One
    // without usable credentials gets a message on its note instead, which tells the two apart.
    outside.assemblyAI.stop();
    outside.account.stop();
    const auto real = launch();
    const struct {
        bool useOwnKeys;
        EnvKeyStore::Values secrets;
        bool tried;
    } cases[] = {
        {false, {{ownKey, "key"}}, false},
        {true, {{ownKey, ""}, {sessionTokenAccount, "token"}}, false},
        {true, {{ownKey, "key"}}, true},
        {false, {{sessionTokenAccount, "token"}}, true},
    };
    for (const auto& test : cases) {
        const QUuid id = queueMeeting();
        signIn(test.useOwnKeys, test.secrets);

        real->runPending(false, {});
        EXPECT_EQ(real->pending().at(0).wakeAt.has_value(), test.tried);
        EXPECT_EQ(note(id).stageMessage.has_value(), !test.tried);
        // Drops the job, so that at(0) finds the next row's job.
        real->discard(id);
    }
}

} // namespace
} // namespace tolvane
