#include "DictationTest.h"
#include "TolvaneCore/Dictation/LearnedCorrections.h"
#include "TolvaneCore/Dictation/LearningSpellCheck.h"
#include "TolvaneCore/Services/GroqTranscriber.h"
#include "TolvanePlatform/Base/Cancellation.h"
#include "support/Base/TestClock.h"
#include "support/Services/MockTranscription.h"
#include "support/Services/Running.h"
#include "support/Services/SyntheticSpeech.h"

namespace tolvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Manner = AssemblyAILiveStandIn::Manner;

QStringList texts(const std::vector<DiagnosticsCode>& codes)
{
    QStringList all;
    for (const DiagnosticsCode& code : codes)
        all.append(code.text());
    return all;
}

// The two services return different texts, so the outcome shows which of them was used.
struct Pipeline : DictationTest {
    Pipeline()
    {
        services.live.setTranscript("the text that was streamed");
        services.groq.setTranscript("the text of the batch pass");
    }

    // The settings are handed over here, so a test that changes them does so before it builds.
    DictationPipeline build() { return TolvaneFactory::pipeline(settings, keys, dictionary, snippets, usage); }

    // Starts a run with 2 s of speech and leaves it unfinished, so that a test can wait for a
    // callback or cancel in between.
    static std::shared_ptr<DictationRun> speak(const DictationPipeline& pipeline,
                                               DictationPipeline::Listeners listeners = {})
    {
        auto run = pipeline.begin(std::move(listeners));
        run->append(syntheticSpeechPCM(2s));
        return run;
    }

    // value() throws when the run has no outcome, so the test of a silent take calls finish() on
    // the run itself.
    static DictationOutcome finish(const std::shared_ptr<DictationRun>& run, const std::stop_token& stop = {})
    {
        return run->finish(DictationStyle::standard, false, stop).value();
    }

    DictationOutcome dictate() { return finish(speak(build())); }

    // The services with billed audio, in the order of the map's keys.
    QStringList billedProviders() const
    {
        QStringList providers;
        for (const auto& entry : usage->total({}).audioSeconds)
            providers.append(entry.first);
        return providers;
    }

    // Shared by every pipeline a test builds, so its totals cover all of the test's dictations.
    std::shared_ptr<UsageTracker> usage = std::make_shared<UsageTracker>();
};

TEST_F(Pipeline, HybridSuccessDoesNotWaitForTheStream)
{
    // The stream either does not begin or begins and then sends nothing. Waiting for it would hold
    // up both rounds.
    for (const Manner silence : {Manner::neverBegins, Manner::onlyBegins}) {
        services.live.setManner(silence);
        const auto run = build().begin();
        // 64000 zero bytes are 2 s of silence, so the run records 3 s with the second of speech.
        run->append(QByteArray(64000, 0) + syntheticSpeechPCM(1s));
        EXPECT_EQ(run->recordedSeconds(), 3s);
        const DictationOutcome outcome = finish(run);

        EXPECT_EQ(outcome.text, "the text of the batch pass");
        EXPECT_EQ(outcome.provider, "groq");
        EXPECT_EQ(outcome.cleanupPath, CleanupPath::llm);
        EXPECT_EQ(outcome.audioSeconds, 3s);
        EXPECT_THAT(outcome.notes, IsEmpty());
        EXPECT_TRUE(outcome.latencies.stt && outcome.latencies.llm && outcome.latencies.total);
    }
    EXPECT_THAT(billedProviders(), ElementsAre("assemblyai", "groq"));
    // Each round sends the 1 s of speech and 0.25 s of the silence before it. Nothing follows the
    // speech, so there is no padding at the end.
    EXPECT_EQ(usage->total({}).audioSeconds.at("groq"), 2 * 1.25s) << "only the trimmed take is sent";
    EXPECT_EQ(usage->total({}).tokens.at(settings.cleanupModel).output, 10);
}

TEST_F(Pipeline, AStalledBatchPassFallsBackToTheStreamedText)
{
    TestClock clock;
    DictationPipeline pipeline = build();
    // Replaced to get the test clock in; with the real one the test would have to sit out the
    // connect timeout.
    pipeline.finalTranscriber = std::make_shared<GroqTranscriber>(GroqTranscriber::Options{.apiKey = GroqStandIn::key},
                                                                  HttpSession::shared(), clock);
    services.groq.script("POST", Reply::stall());
    // finish() blocks until the timeout, so it runs beside the test, which moves the clock.
    Running finishing([&](const std::stop_token& stop) { return finish(speak(pipeline), stop); });
    // Both must hold before the clock moves: the request has arrived and the timeout is being
    // waited for. Advanced any earlier, the wait could begin after the jump and not end.
    ASSERT_TRUE(waitFor([&] { return !services.groq.requests("POST").empty() && clock.waiting() == 1; }));
    clock.advance(6.11s);

    const DictationOutcome outcome = finishing.take();
    EXPECT_EQ(outcome.text, "the text that was streamed");
    EXPECT_THAT(outcome.notes,
                ElementsAre("groq failed: Connecting to the transcription service took too long, using assemblyai"));
    EXPECT_THAT(texts(outcome.failureCodes), ElementsAre("stt.connect_timeout"));
}

TEST_F(Pipeline, TellsWhichServiceStoodInForWhich)
{
    using Live = MockTranscriptionProvider;
    const auto down = TranscriptionError::server("down");
    // `batch` is either the text that comes back or the error that is thrown. `result` is the
    // text, a blank and the provider, so an empty text shows as a leading blank.
    struct Case {
        QString mode;
        Live::Behavior live;
        std::variant<QString, TranscriptionError> batch;
        QString result;
        QStringList notes;
    };
    // A live failure is not noted when the hybrid batch pass succeeds, because the text did not
    // depend on it. A stream that hangs at the end still gives its last partial text. An empty
    // transcript of audible sound counts as a reason to try the other service, but not as a
    // failure with a code.
    const Case cases[] = {
        {"streaming", Live::Text{"a"}, "b", "a live", {}},
        {"streaming", Live::HangOnFinish{}, "b", "partial live", {"live: final timeout, used last partial"}},
        {"streaming", Live::FailOnStart{down}, "b", "b batch", {"live failed: Server: down", "fallback batch used"}},
        {"streaming", Live::Text{}, "", " batch", {"live: empty transcript for audible audio", "fallback batch used"}},
        {"streaming",
         Live::FailOnFinish{down},
         down,
         " none",
         {"live failed: Server: down", "fallback batch failed: Server: down"}},
        {"hybrid", Live::FailOnStart{down}, "b", "b batch", {}},
        {"hybrid", Live::Text{"a"}, "", "a live", {"batch: empty transcript, using live"}},
        {"hybrid",
         Live::FailOnFinish{down},
         down,
         " none",
         {"batch failed: Server: down, using live", "live failed: Server: down"}},
    };
    TestClock clock;
    for (const Case& one : cases) {
        settings.transcriptionMode = one.mode;
        DictationPipeline pipeline = build();
        // Streaming mode has a fallback and hybrid has a final transcriber. The mock goes where
        // the built pipeline has its batch service, so one table serves both modes.
        pipeline.primary = std::make_shared<Live>("live", one.live, QStringList{"partial"}, clock);
        (pipeline.fallback ? pipeline.fallback : pipeline.finalTranscriber) =
            std::make_shared<MockBatchTranscriber>("batch", one.batch);

        const DictationOutcome outcome = speak(pipeline)->finish(DictationStyle::standard, true, {}).value();
        EXPECT_EQ(outcome.text + ' ' + outcome.provider, one.result);
        EXPECT_EQ(outcome.notes, one.notes);
        // Each note with " failed: " has one failure code; the notes about timeouts and empty
        // transcripts have none.
        EXPECT_EQ(std::ssize(outcome.failureCodes), one.notes.filter(" failed: ").size());
        EXPECT_EQ(outcome.cleanupPath, CleanupPath::shortLocal);
    }
}

TEST_F(Pipeline, ADeadLanguageModelStillYieldsText)
{
    services.anthropic.stop();
    const DictationOutcome outcome = dictate();
    EXPECT_EQ(outcome.raw, "the text of the batch pass");
    // The capital and the full stop come from the local cleanup that takes over when the model
    // cannot be reached.
    EXPECT_EQ(outcome.text, "The text of the batch pass.");
    EXPECT_EQ(outcome.cleanupPath, CleanupPath::fallbackLocal);
    EXPECT_THAT(outcome.notes, ElementsAre(HasText("cleanup fallback: ")));

    const DictationFinishReport report(outcome, std::nullopt);
    // A text was delivered, so the result is ok and the cleanup failure is listed as a problem. If
    // pasting fails as well, the user got nothing, and that code decides the result.
    EXPECT_EQ(report.result, DiagnosticsResult::ok);
    EXPECT_EQ(report.problems.size(), 1U);
    const DiagnosticsCode pasteFailed{DiagnosticsCode::Name::insertPasteFailed};
    EXPECT_EQ(DictationFinishReport(outcome, pasteFailed).result, DiagnosticsResult::failed);
    EXPECT_EQ(DictationFinishReport(outcome, pasteFailed).code, pasteFailed);
}

TEST_F(Pipeline, AnAccountRefusalEndsInBlocked)
{
    const AccountError refusal(AccountError::Kind::limitReached);
    settings.useOwnKeys = false;
    // Just the cleanup is refused here, so the transcript survives, tidied locally, and the
    // refusal is carried along with it.
    services.account.script("POST /v1/anthropic", Reply::error(402, "limit_reached"));
    const DictationOutcome uncleaned = dictate();
    EXPECT_EQ(uncleaned.text, "The text of the batch pass.");
    EXPECT_EQ(uncleaned.blocked, refusal);
    EXPECT_THAT(texts(DictationFinishReport(uncleaned, std::nullopt).problems), ElementsAre("account.limit_reached"));

    // From here on the account refuses everything, transcription included.
    services.account.script("", Reply::error(402, "limit_reached"), HttpStandIn::always);
    for (const char* mode : {"hybrid", "streaming"}) {
        settings.transcriptionMode = mode;
        // Set from the callback, which may run on another thread. Declared before `run`, it is
        // destroyed after it.
        std::atomic<bool> told = false;
        const auto run = speak(build(), {.onBlocked = [&] { told = true; }});
        // The refusal is told while the user is still speaking, before finish() is called.
        ASSERT_TRUE(waitFor([&] { return told.load(); }));
        const DictationOutcome outcome = finish(run);
        EXPECT_EQ(outcome.text, "");
        EXPECT_EQ(outcome.blocked, refusal);
        EXPECT_THAT(outcome.notes, ElementsAre("assemblyai failed: " + refusal.description()));
        EXPECT_EQ(DictationFinishReport(outcome, std::nullopt).code, refusal.diagnosticsCode());
    }
}

TEST_F(Pipeline, PausedLiveTextIsNoFailureAndIsNotBilled)
{
    settings.useOwnKeys = false;
    // The account has live text paused but still accepts batch transcription.
    services.account.changeUsage({{"livePaused", true}});
    // Hybrid loses nothing it would have used and notes nothing. In streaming mode the batch
    // service has to step in, which is noted but is still no failure.
    for (const auto& [mode, notes] :
         {std::pair("hybrid", QStringList()), std::pair("streaming", QStringList{"fallback groq used"})}) {
        settings.transcriptionMode = mode;
        std::atomic<bool> told = false;
        const auto run = speak(build(), {.onLivePaused = [&] { told = true; }});
        ASSERT_TRUE(waitFor([&] { return told.load(); }));
        const DictationOutcome outcome = finish(run);
        EXPECT_EQ(outcome.text, "the text of the batch pass");
        EXPECT_EQ(outcome.notes, notes);
        EXPECT_THAT(outcome.failureCodes, IsEmpty());
    }
    EXPECT_THAT(billedProviders(), ElementsAre("groq"));
    // The requests come in the order of the loop: the hybrid one carries the header, the streaming
    // one goes without it.
    EXPECT_EQ(services.account.requests("POST /v1/groq").at(0).header("x-streamed"), "1");
    EXPECT_EQ(services.account.requests("POST /v1/groq").at(1).header("x-streamed"), "");
}

TEST(DictationFinishReport, TellsWhatWentWrongWithOrWithoutAText)
{
    using enum DiagnosticsCodeName;
    const DiagnosticsCode connection{sttConnection}, server{sttServer}, limit{accountLimitReached};
    const DiagnosticsCode pasteFailed{insertPasteFailed};
    const AccountError refusal(AccountError::Kind::limitReached);
    struct Case {
        QString text;
        std::vector<DiagnosticsCode> codes;
        std::optional<AccountError> blocked;
        std::optional<DiagnosticsCode> insertion;
        DictationFinishReport expected;
    };
    // Starts from the report on an empty outcome and overwrites its three fields, so a row states
    // just what it expects.
    const auto report = [](DiagnosticsResult result, std::optional<DiagnosticsCode> code,
                           std::vector<DiagnosticsCode> problems = {}) {
        DictationFinishReport made(std::nullopt, std::nullopt);
        made.result = result;
        made.code = code;
        made.problems = std::move(problems);
        return made;
    };
    using enum DiagnosticsResult;
    // With a text, failures are problems and the result is ok unless the insertion failed. A
    // refusal joins the problems once, even if its code is already there. Without a text, the
    // refusal decides the code before any failure does, then the first failure, and with neither
    // it is dictationNoText.
    const Case cases[] = {
        {"Salut 🎉", {connection}, refusal, {}, report(ok, {}, {connection, limit})},
        {"Salut", {limit, connection}, refusal, {}, report(ok, {}, {limit, connection})},
        {"Salut", {connection}, {}, pasteFailed, report(failed, pasteFailed, {connection})},
        {"", {}, {}, {}, report(failed, DiagnosticsCode{dictationNoText})},
        {"", {server, DiagnosticsCode{llmTimeout}}, {}, {}, report(failed, server)},
        {"", {server}, refusal, {}, report(failed, limit)},
    };
    for (const Case& one : cases) {
        const DictationOutcome outcome{.text = one.text, .blocked = one.blocked, .failureCodes = one.codes};
        EXPECT_EQ(DictationFinishReport(outcome, one.insertion), one.expected) << one.text;
    }
}

TEST_F(Pipeline, ASilentTakeCostsNothing)
{
    const auto run = build().begin();
    // Too quiet to count as speech. The run ends without an outcome and neither service bills it.
    run->append(syntheticSpeechPCM(1s, 0.008));
    const auto outcome = run->finish(DictationStyle::standard, false, {});
    EXPECT_FALSE(outcome);
    EXPECT_THAT(billedProviders(), IsEmpty());
    EXPECT_EQ(DictationFinishReport(outcome, std::nullopt).code->text(), "dictation.no_text");
}

TEST_F(Pipeline, CancellingClosesTheStream)
{
    Shared<QString> partial;
    const auto run = speak(build(), {.onPartial = [&](const QString& text) { partial.set(text); }});
    // Waits until the stream has delivered text, so that cancel() meets an open connection.
    ASSERT_TRUE(waitFor([&] { return partial.get() == "the text that was streamed"; }));
    run->cancel();
    // Sound that arrives after the cancel is ignored, and the 2 s recorded before it are gone as
    // well.
    run->append(syntheticSpeechPCM(1s));
    EXPECT_EQ(run->recordedSeconds(), 0s);
    // The close is seen from the server's side and arrives a little later, hence the wait.
    EXPECT_TRUE(waitFor([&] { return services.live.takes().at(0).closeCode.has_value(); }));
}

TEST_F(Pipeline, AStopEndsAnyWait)
{
    services.live.setManner(Manner::neverBegins);
    // The stop comes first during the transcription, then during the cleanup. The second round
    // gets as far as the cleanup because groq answers again by then.
    for (HttpStandIn* stalled : std::initializer_list<HttpStandIn*>{&services.groq, &services.anthropic}) {
        stalled->script("POST", Reply::stall());
        Running finishing([&](const std::stop_token& stop) { return finish(speak(build()), stop); });
        // Stopping before the request has arrived would test a different wait.
        ASSERT_TRUE(waitFor([&] { return !stalled->requests("POST").empty(); }));
        finishing.stop();
        EXPECT_THROW(finishing.take(), CancellationError);
    }
}

TEST_F(Pipeline, ACorrectionSeenTwiceMakesTheThirdDictationComeOutRight)
{
    const QString corrected = "we met the Velmora team today";
    // The service keeps mishearing the name, so the right spelling has to come from what was
    // learned.
    services.setSpeech("we met the vel mora team today");
    SpellChecker checker;
    const auto plan = LearningSpellCheck::plan(SpokenLanguages::home(), checker.availableLanguages());
    for (int sighting = 0; sighting < 2; ++sighting) {
        const auto corrections = CorrectionLearner::corrections(dictate().text, corrected, false);
        ASSERT_EQ(corrections.size(), 1U);
        ASSERT_TRUE(plan.worthLearning(corrections[0], checker));
        // Loaded and saved again on each sighting, so the count of two has to survive in storage.
        LearnedCorrections memory = LearnedCorrections::load();
        memory.learn(corrections[0], dictionary);
        memory.save();
    }
    // dictate() builds a new pipeline, which gets the dictionary that learn() was given.
    EXPECT_EQ(dictate().text, corrected);
    // Index 1 is the second dictation: after one correction the name is already offered to the
    // transcriber as a hint.
    EXPECT_THAT(services.groq.requests("POST").at(1).field("prompt"), HasText("Velmora"));
}

} // namespace
} // namespace tolvane
