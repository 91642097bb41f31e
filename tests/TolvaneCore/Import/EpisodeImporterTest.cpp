#include "TolvaneCore/Import/EpisodeImporter.h"

#include "TolvanePlatform/Base/Cancellation.h"
#include "TolvanePlatform/Base/Files.h"
#include "support/Base/FullDisk.h"
#include "support/Base/Sandbox.h"
#include "support/Base/Testing.h"

namespace tolvane {
namespace {

/// A transcriber that hears the same two people in every file, or fails.
struct HeardTranscriber : RecordingTranscriber {
    // Thrown by each transcribe() call while it is set. Setting it to null makes the transcriber
    // hear again.
    std::exception_ptr failure;
    std::vector<QString> files;

    EpisodeTranscript transcribe(const QString& file, const QString&, bool speakers, const QStringList&,
                                 const std::optional<TranscriptJobMemory>&, const std::stop_token&) override
    {
        // Recorded before the failure is thrown, so failed attempts are listed too.
        files.push_back(file);
        if (failure)
            std::rethrow_exception(failure);
        // The importer is expected to ask for speakers to be told apart on every import.
        EXPECT_TRUE(speakers);
        return {{{MeetingSpeaker::room, 1s, "Ana trimite oferta.", "A"}, {MeetingSpeaker::room, 5s, "Bine.", "B"}},
                62s,
                {{1s}, {5s}}};
    }
};

/// A model that runs `meanwhile` while it is asked, as though the user did something then, and then answers.
struct ScriptedModel : LLMClient {
    // Has no default, so a test must set it before the model is asked: calling an empty
    // std::function throws std::bad_function_call.
    std::function<LLMResponse()> answer;
    std::function<void()> meanwhile = [] {};

    LLMResponse complete(const QString&, const QString&, const QString&, int, Seconds, const std::stop_token&) override
    {
        // Runs before the answer exists. At this point the transcript has been saved and the
        // summary has not, which is the gap the tests below make use of.
        meanwhile();
        return answer();
    }
};

struct EpisodeImporterTest : testing::Test {
    std::shared_ptr<HeardTranscriber> transcriber = std::make_shared<HeardTranscriber>();
    std::shared_ptr<ScriptedModel> llm = std::make_shared<ScriptedModel>();
    std::shared_ptr<UsageTracker> usage = std::make_shared<UsageTracker>();
    std::shared_ptr<NoteStore> store = std::make_shared<NoteStore>(scratchPath("Notes"));
    // Copies the pointers above, so it has to be declared after them.
    EpisodeImporter importer{transcriber, llm, "claude-test", usage, store};
    EpisodeImporter::Episode episode{.file = scratchPath("talk.m4a"),
                                     .title = "Talk",
                                     .summaryTemplate = SummaryTemplate::podcast(),
                                     .length = SummaryLength::detailed,
                                     .terms = {"Ana"},
                                     .language = "ro",
                                     .startedAt = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC)};
    std::vector<EpisodeStage> stages;
    std::stop_source stop;

    static LLMResponse answered(const QString& text, std::optional<QString> stopReason = "end_turn")
    {
        // The model named in the answer differs from the "claude-test" that was asked for, so
        // tests can see under which name the tokens are recorded.
        return {text, {.input = 10, .output = 5}, "claude-answered", std::move(stopReason)};
    }

    EpisodeImporter::Outcome run()
    {
        return importer.run(
            episode, [this](EpisodeStage stage) { stages.push_back(stage); }, stop.get_token());
    }

    [[nodiscard]] TokenUsage tokensOf(const QString& model) const
    {
        const auto tokens = usage->total({}).tokens;
        // A model without any record gives zero usage, since at() would throw for it.
        return tokens.contains(model) ? tokens.at(model) : TokenUsage{};
    }
};

TEST_F(EpisodeImporterTest, SavesTheTranscriptAndThenWritesTheSummaryIntoWhatIsStored)
{
    SavedNote transcriptOnly;
    // Takes a copy of the note as it was first saved and then renames it. If the importer wrote
    // back its own older copy with the summary, the new title would be lost.
    llm->meanwhile = [&] {
        transcriptOnly = store->all().at(0);
        (void)store->setTitle(transcriptOnly.id, "Renamed while it was summarised");
    };
    llm->answer = [] { return answered("## Tasks\n- [ ] Ana: trimite oferta"); };

    const EpisodeImporter::Outcome outcome = run();
    EXPECT_EQ(stages, (std::vector{EpisodeStage::transcribing, EpisodeStage::summarizing}));
    EXPECT_EQ(transcriber->files, std::vector{episode.file});
    EXPECT_EQ(transcriptOnly.kind, SavedNote::Kind::recording);
    EXPECT_EQ(transcriptOnly.createdAt, episode.startedAt);
    EXPECT_EQ(transcriptOnly.duration, 62s);
    EXPECT_EQ(transcriptOnly.segments.size(), 2u);
    EXPECT_EQ(transcriptOnly.summary, std::nullopt);
    // An empty list and not an unset one, although there is no summary yet.
    EXPECT_EQ(transcriptOnly.tasks, std::vector<MeetingTask>());
    EXPECT_EQ(transcriptOnly.language, "ro");

    const SavedNote stored = store->note(outcome.note.id).value();
    // The returned note must include the rename made during the run and not only the summary.
    EXPECT_EQ(stored, outcome.note);
    EXPECT_EQ(stored.title, "Renamed while it was summarised");
    EXPECT_EQ(stored.summary, "## Tasks\n- [ ] Ana: trimite oferta");
    EXPECT_EQ(stored.templateID, "podcast");
    EXPECT_EQ(stored.length, SummaryLength::detailed);
    ASSERT_EQ(stored.tasks->size(), 1u);
    // The owner is the text before the colon in the "- [ ] Ana: trimite oferta" line of the
    // summary.
    EXPECT_EQ(stored.tasks->at(0).owner, "Ana");
    EXPECT_EQ(outcome.summaryFailure, std::nullopt);
    EXPECT_EQ(tokensOf("claude-answered").input, 10);
}

TEST_F(EpisodeImporterTest, ANoteDeletedWhileItIsSummarisedStaysDeleted)
{
    // Deletes the note between the two saves. Writing the summary must neither bring it back nor
    // count as a failure.
    llm->meanwhile = [&] { store->remove(store->all().at(0).id); };
    llm->answer = [] { return answered("Summary"); };
    const EpisodeImporter::Outcome outcome = run();
    EXPECT_EQ(outcome.summaryFailure, std::nullopt);
    EXPECT_THAT(store->all(), testing::IsEmpty());
}

TEST_F(EpisodeImporterTest, ASummaryThatFailsLeavesTheTranscriptSaved)
{
    struct Case {
        std::function<LLMResponse()> answer;
        QString failure;
        std::optional<QString> code;
    };
    // A cut-off answer counts as a failure and its text is not kept. A cancellation at this stage
    // does not leave run() either: it is reported like the others, but without a code.
    const std::vector<Case> cases{
        {[]() -> LLMResponse { throw LLMError::http(500, "down"); }, LLMError::http(500, "down").description(),
         "llm.http 500"},
        {[] { return answered("Half of it", "max_tokens"); }, LLMError::truncated().description(), "llm.truncated"},
        {[]() -> LLMResponse { throw CancellationError(); }, CancellationError().description(), std::nullopt},
    };
    for (const Case& failing : cases) {
        SCOPED_TRACE(failing.failure.toStdString());
        llm->answer = failing.answer;
        const EpisodeImporter::Outcome outcome = run();
        EXPECT_EQ(outcome.summaryFailure, failing.failure);
        EXPECT_EQ(outcome.summaryFailureCode ? std::optional(outcome.summaryFailureCode->text()) : std::nullopt,
                  failing.code);
        // The stored note must be the one returned, so the transcript is kept whichever way the
        // summary failed.
        EXPECT_EQ(store->note(outcome.note.id), outcome.note);
        EXPECT_EQ(outcome.note.summary, std::nullopt);
    }
    // The truncated answer was still used up, so its 10 input tokens count. The two cases that
    // threw returned no usage to add.
    EXPECT_EQ(tokensOf("claude-answered").input, 10);
}

TEST_F(EpisodeImporterTest, NothingIsSavedWhenTheTranscriptIsNot)
{
    llm->answer = [] { return answered("Summary"); };
    transcriber->failure = std::make_exception_ptr(EpisodeError(EpisodeError::Kind::noCredit));
    EXPECT_EQ(thrownBy<EpisodeError>([&] { (void)run(); }), EpisodeError(EpisodeError::Kind::noCredit));
    // Lets the next run get past the transcription, so that it fails at saving instead.
    transcriber->failure = nullptr;
    {
        // Writes fail only while this object lives. The block ends it before the store is checked
        // for leftovers.
        const FullDisk full;
        EXPECT_EQ(thrownBy<EpisodeError>([&] { (void)run(); }), EpisodeError(EpisodeError::Kind::couldNotSave));
    }
    EXPECT_THAT(store->all(), testing::IsEmpty());
}

TEST_F(EpisodeImporterTest, ASummaryThatCannotBeStoredIsReportedBesideTheNote)
{
    // Optional so that the disk can fill up during the run, after the transcript is saved and
    // before the summary is.
    std::optional<FullDisk> full;
    llm->meanwhile = [&] { full.emplace(); };
    llm->answer = [] { return answered("Summary"); };
    const EpisodeImporter::Outcome outcome = run();
    full.reset();
    // The returned note keeps the summary although the stored one lacks it, so the caller still
    // has the text.
    EXPECT_EQ(outcome.note.summary, "Summary");
    EXPECT_EQ(outcome.summaryFailure, EpisodeError(EpisodeError::Kind::couldNotSave).description());
    EXPECT_EQ(outcome.summaryFailureCode->text(), "episode.could_not_save");
    EXPECT_EQ(store->note(outcome.note.id)->summary, std::nullopt);
}

} // namespace
} // namespace tolvane
