/*
 * Exercises the queue that replaces a meeting's quick transcript with a final one, with
 * transcriber, language model, disk and clock under the test's control. A job uploads its tracks,
 * stores the segments and a summary in the note, and then its audio folder is erased. What a
 * failure leads to depends on its type: a longer wait, a wait for the user, or going on without
 * that track. Tests step into the middle of a job through the whileWorking and whileWriting hooks.
 */
#include "QueueFixture.h"
#include "TolvaneCore/Audio/RecordingImportError.h"
#include "TolvaneCore/Services/AccountError.h"
#include "TolvanePlatform/Base/Cancellation.h"
#include "TolvanePlatform/Net/NetworkError.h"
#include "support/Audio/FakeEchoCanceller.h"
#include "support/Base/FullDisk.h"

#include <future>

namespace tolvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Named values for the first argument of runPending. A timed run retries a job once its wait is
// over. An untimed one cuts an offline wait short but leaves a job that failed otherwise waiting.
constexpr bool timed = true;
constexpr bool untimed = false;

class FinalTranscriptionQueueTest : public QueueFixture {
protected:
    template <class E>
    void failOn(const QString& failing, const E& error)
    {
        // Copies both values, as the hook outlives this call. E is the concrete error type, so the
        // throw keeps the type by which the queue decides what to do.
        transcriber->whileWorking = [failing, error](const QString& track, const std::stop_token&) {
            if (track == failing)
                throw E(error);
        };
    }

    void succeed()
    {
        transcriber->whileWorking = [](auto&&...) {};
    }
    [[nodiscard]] FinalJob job() const { return queue.pending().at(0); }

    /// Moves the clock to the end of `wait`, checking that a timed run does nothing a second earlier.
    void sitOut(Seconds wait)
    {
        // The wait is measured from the failure, so the clock must not have moved since then.
        clock.advance(wait - 1s);
        const auto uploads = transcriber->files.size();
        EXPECT_FALSE(queue.hasDueRetry());
        queue.runPending(timed, {});
        EXPECT_EQ(transcriber->files.size(), uploads);
        // The clock now stands exactly on the due time, which already counts as due.
        clock.advance(1s);
        EXPECT_TRUE(queue.hasDueRetry());
    }
};

TEST_F(FinalTranscriptionQueueTest, TurnsAWaitingNoteIntoAFinalOneAndRemovesItsAudio)
{
    const QUuid id = queueMeeting();
    EXPECT_EQ(note(id).stage, TranscriptStage::waiting);
    // A job that has not failed yet is no retry, so nothing is due although one is waiting.
    EXPECT_FALSE(queue.hasDueRetry());

    EXPECT_THAT(queue.runPending(untimed, {}), ElementsAre(id));
    EXPECT_THAT(announced, ElementsAre(id));
    EXPECT_EQ(note(id).stage, TranscriptStage::final);
    // The transcriber answers with the name of the file it was given, so the text tells which
    // upload a segment came from.
    EXPECT_THAT(note(id).segments, ElementsAre(me(1s, "me-joined.m4a"), them(3s, "them-joined.m4a")));
    EXPECT_EQ(note(id).duration, 12s);
    EXPECT_EQ(note(id).tasks.value().size(), 1);
    EXPECT_FALSE(hasFolder(id));
    EXPECT_THAT(reported, IsEmpty());
}

TEST_F(FinalTranscriptionQueueTest, ASilentTrackReplacesItsQuickLinesButALostOneDoesNot)
{
    const QUuid silent = queueMeeting();
    const QUuid lost = queueMeeting();
    // A missing piece makes the track lost, so its quick line is the best there is and stays. The
    // track of the other note was listened to and found empty, so its quick line goes.
    Files::remove(TrackRecorder::pieces(queue.folder(lost), "me").at(0));
    failOn("me", RecordingImportError::nothingHeard());

    queue.runPending(untimed, {});
    EXPECT_THAT(note(silent).segments, ElementsAre(them(3s, "them-joined.m4a")));
    EXPECT_THAT(note(lost).segments, ElementsAre(me(0s, "quick"), them(3s, "them-joined.m4a")));
}

TEST_F(FinalTranscriptionQueueTest, WaitsLongerAfterEachFailureAndNeverRedoesAFinishedTrack)
{
    const QUuid id = queueMeeting();
    failOn("them", EpisodeError::service("Busy."));
    // The waits climb from a minute to a day and then stay there. Together they make 203,760 s,
    // about 2.4 days, which keeps the job clear of the seven-day limit.
    for (const Seconds wait : {60s, 300s, 1800s, 7200s, 21600s, 86400s, 86400s}) {
        EXPECT_THAT(queue.runPending(timed, {}), ElementsAre(id));
        EXPECT_THAT(queue.runPending(untimed, {}), IsEmpty());
        sitOut(wait);
    }
    EXPECT_EQ(job().attempts, 7);
    EXPECT_EQ(reported.size(), 7);
    EXPECT_EQ(note(id).stage, TranscriptStage::failed);
    EXPECT_THAT(note(id).stageMessage.value(), HasText("Busy. Tolvane tries again later."));

    succeed();
    queue.runPending(timed, {});
    EXPECT_EQ(note(id).segments.size(), 2);
    // The microphone track succeeded in the first round and its result was kept, so eight tries of
    // the job uploaded it once.
    EXPECT_EQ(transcriber->files.count("me-joined.m4a"), 1);
}

TEST_F(FinalTranscriptionQueueTest, OfflineIsAQuietWaitThatTheNetworksReturnCutsShort)
{
    const QUuid first = queueMeeting();
    failOn("me", NetworkError(NetworkError::Kind::offline));
    queue.runPending(untimed, {});
    sitOut(60s);
    failOn("me", EpisodeError(EpisodeError::Kind::connectionLost));
    const QUuid second = queueMeeting();
    queue.runPending(timed, {});

    EXPECT_EQ(transcriber->files.size(), 2) << "the second job was tried without a network";
    // The wait has grown from 60 s to 300 s although attempts stays at 0: being offline lengthens
    // the wait but is not held against the job.
    EXPECT_EQ(job().wakeAt, dateAfter(clock.now(), 300s));
    EXPECT_EQ(job().attempts, 0);
    EXPECT_TRUE(note(first).showsCleaning());
    EXPECT_THAT(reported, IsEmpty());

    succeed();
    // No time has passed since the 300 s wait began, so it is the untimed run that cuts it short.
    EXPECT_THAT(queue.runPending(untimed, {}), ElementsAre(first, second));
}

TEST_F(FinalTranscriptionQueueTest, AFailureThatNeedsTheUserWaitsForTheirRetry)
{
    const QUuid id = queueMeeting();
    failOn("me", AccountError(AccountError::Kind::meetingHoursUsed));
    queue.runPending(untimed, {});
    EXPECT_EQ(note(id).stageMessage, AccountError::meetingKeptMessage());

    failOn("me", EpisodeError(EpisodeError::Kind::wrongKey));
    // Two days exceed the longest wait of one day, so a job with a timed retry would be due by
    // now.
    clock.advance(48h);
    EXPECT_FALSE(queue.hasDueRetry());
    EXPECT_THAT(queue.runPending(untimed, {}), IsEmpty());
    EXPECT_THAT(queue.retry(id, {}), ElementsAre(id));
    EXPECT_THAT(note(id).stageMessage.value(), HasText(" Fix this, then use Try again."));
    // Two failures but a count of one: the failure before the user's retry is not added.
    EXPECT_EQ(job().attempts, 1);

    succeed();
    queue.retry(id, {});
    EXPECT_EQ(note(id).stage, TranscriptStage::final);
}

TEST_F(FinalTranscriptionQueueTest, WithoutAKeyItSaysSoOnceAndGivesUpAfterSevenDays)
{
    const QUuid id = queueMeeting();
    signedIn = false;
    EXPECT_THAT(queue.runPending(untimed, {}), ElementsAre(id));
    EXPECT_THAT(note(id).stageMessage.value(), HasText("Sign in"));
    // Exactly seven days is still within the limit, and the earlier message is not repeated. One
    // second more ends the job.
    clock.advance(7 * 24h);
    EXPECT_THAT(queue.runPending(untimed, {}), IsEmpty());

    clock.advance(1s);
    {
        // With the disk full the note cannot be told that the job was given up, so the audio has
        // to stay. Once space is back, the next run saves the note and erases the folder.
        const FullDisk full;
        queue.runPending(untimed, {});
    }
    EXPECT_TRUE(hasFolder(id));
    EXPECT_THAT(queue.runPending(untimed, {}), ElementsAre(id));
    EXPECT_EQ(note(id).stage, TranscriptStage::live);
    EXPECT_THAT(note(id).stageMessage.value(), HasText("within 7 days"));
    EXPECT_FALSE(hasFolder(id));
    // No upload was tried, so the report for giving up carries an empty code.
    EXPECT_THAT(reported, ElementsAre(DiagnosticsCode{}));
}

TEST_F(FinalTranscriptionQueueTest, ANoteThatIsAlreadyFinalIsNeverDemoted)
{
    const QUuid id = queueMeeting();
    setStage(id, TranscriptStage::final);
    // The whole note is compared at the end, so neither a missing sign-in, a failure nor the time
    // limit may leave a trace on it.
    const SavedNote before = note(id);

    signedIn = false;
    queue.runPending(untimed, {});
    signedIn = true;
    failOn("me", PlatformError(PlatformError::Domain::system, 5, "Broken."));
    queue.runPending(untimed, {});
    clock.advance(8 * 24h);
    queue.runPending(untimed, {});

    EXPECT_EQ(note(id), before);
    EXPECT_THAT(announced, IsEmpty());
    EXPECT_FALSE(hasFolder(id));
    const DiagnosticsCode code{DiagnosticsCode::Name::sysPOSIX, 5};
    // One report for the failed upload and one for giving up, which repeats the code of the last
    // error.
    EXPECT_THAT(reported, ElementsAre(code, code));
}

TEST_F(FinalTranscriptionQueueTest, ErasesAudioForADeletedNoteButNotForAnUnreadableOne)
{
    const QUuid deleted = queueMeeting();
    const QUuid unreadable = queueMeeting();
    const QUuid damagedMeanwhile = queueMeeting();
    // An unreadable note may become readable again, so its audio is kept; a deleted one has no
    // further use for it.
    const QByteArray intact = Files::read(noteFile(unreadable));
    store->remove(deleted);
    Files::write(noteFile(unreadable), "{");
    // The deleted and the unreadable note are passed over before any upload, so this hook first
    // runs during the third note's own upload and damages it after the job has begun.
    transcriber->whileWorking = [&](auto&&...) { Files::write(noteFile(damagedMeanwhile), "{"); };

    EXPECT_THAT(queue.runPending(untimed, {}), IsEmpty());
    EXPECT_FALSE(hasFolder(deleted));
    EXPECT_EQ(queue.pending().size(), 2);

    Files::write(noteFile(unreadable), intact);
    // The third note is still damaged, so just the repaired one is finished.
    EXPECT_THAT(queue.runPending(untimed, {}), ElementsAre(unreadable));
}

TEST_F(FinalTranscriptionQueueTest, KeepsTheJobWhenTheNoteCannotBeStoredOrTheSummaryIsCutOff)
{
    const QUuid id = queueMeeting();
    // Declared outside both hooks: one fills the disk while the second track uploads, the other
    // frees it when the summary is asked for. The save that fails is one made in between.
    std::optional<FullDisk> full;
    transcriber->whileWorking = [&](const QString& track, const auto&) {
        if (track == "them")
            full.emplace();
    };
    llm->whileWriting = [&] {
        full.reset();
        throw LLMError::timeout();
    };
    EXPECT_THAT(queue.runPending(untimed, {}), IsEmpty());
    EXPECT_THAT(reported, ElementsAre(DiagnosticsCode{DiagnosticsCode::Name::noteSaveFailed}));
    EXPECT_EQ(job().lastError, "The final transcript couldn't be saved.");
    sitOut(60s);

    succeed();
    std::stop_source quit;
    // The stop arrives while the summary is being written. The transcript is stored and the note
    // returned all the same, just without a summary.
    llm->whileWriting = [&] {
        quit.request_stop();
        throw CancellationError();
    };
    EXPECT_THAT(queue.runPending(timed, quit.get_token()), ElementsAre(id));
    EXPECT_FALSE(note(id).summary);

    llm->whileWriting = [] {};
    transcriber->files.clear();
    // A new queue on the same folder acts out a restart. It has to write the missing summary from
    // the stored transcript, so the cleared upload list stays empty.
    FinalTranscriptionQueue(root, services(), clock).runPending(untimed, {});
    EXPECT_EQ(note(id).summary, llm->answer);
    EXPECT_THAT(transcriber->files, IsEmpty());
}

TEST_F(FinalTranscriptionQueueTest, AnswersDuringALongUploadAndThenTakesWhatCameMeanwhile)
{
    const QUuid refused = queueMeeting();
    failOn("me", EpisodeError(EpisodeError::Kind::noCredit));
    queue.runPending(untimed, {});
    const QUuid slow = queueMeeting();
    // The flag lives in the capture, so the first upload sleeps for an hour and the later ones
    // pass straight through.
    transcriber->whileWorking = [&, first = true](const QString&, const std::stop_token& stop) mutable {
        if (std::exchange(first, false))
            clock.sleep(1h, stop);
    };
    auto run = std::async([&] { return queue.runPending(timed, {}); });
    EXPECT_TRUE(waitFor([&] { return clock.waiting() == 1; }));

    const QUuid later = queueMeeting();
    // The run under way keeps the work to itself: retry returns nothing at once, and the job comes
    // out of run.get() instead. No retry shows as due meanwhile.
    EXPECT_THAT(queue.retry(refused, {}), IsEmpty());
    EXPECT_FALSE(queue.hasDueRetry());
    clock.advance(1h);
    // After the slow job the run looks at the queue again and takes the rest in the order they
    // were queued.
    EXPECT_THAT(run.get(), ElementsAre(slow, refused, later));
}

TEST_F(FinalTranscriptionQueueTest, AStopEndsAnUploadAndLeavesTheJobAsItWas)
{
    queueMeeting();
    const FinalJob before = job();
    transcriber->whileWorking = [&](const QString&, const std::stop_token& stop) { clock.sleep(1h, stop); };
    {
        // The end of the block requests the stop and joins the thread, so the job is compared
        // after the run is over.
        const std::jthread run([&](const std::stop_token& stop) { queue.runPending(untimed, stop); });
        ASSERT_TRUE(waitFor([&] { return clock.waiting() == 1; }));
    }
    // A stop is no failure: it adds no attempt, sets no wait and sends no report.
    EXPECT_EQ(job(), before);
    EXPECT_THAT(reported, IsEmpty());
}

TEST_F(FinalTranscriptionQueueTest, SendsTheCleanedMicrophoneTrackOnlyWhenEchoWasTakenOut)
{
    // Scaling to 0.1 takes away most of the track, which counts as echo removed, so the cleaned
    // file is sent. Scaling to 0.9 leaves it nearly as it was, and the joined file goes out
    // instead.
    const std::pair<FakeEchoCanceller, QString> cases[] = {{FakeEchoCanceller::scaling(0.1), "me-clean.m4a"},
                                                           {FakeEchoCanceller::scaling(0.9), "me-joined.m4a"},
                                                           {FakeEchoCanceller(), "me-joined.m4a"}};
    for (const auto& test : cases) {
        const QUuid id = saveNote();
        record(id, "me", syntheticSpeechPCM(8s));
        record(id, "them", syntheticSpeechPCM(8s));
        queue.enqueue({id, "ro", {FinalJob::Track::me(), FinalJob::Track::them()}, clock.now()});
        const auto canceller = std::make_shared<FakeEchoCanceller>(test.first);

        FinalTranscriptionQueue(root, services(canceller), clock).runPending(untimed, {});
        // The exchange empties the list, so each row is compared with its own uploads.
        EXPECT_THAT(std::exchange(transcriber->files, {}), ElementsAre(test.second, "them-joined.m4a"));
    }
}

} // namespace
} // namespace tolvane
