/*
 * Drives a recorder through whole meetings with played sound and a clock moved by hand, then
 * checks what each one left in its status, its folder under the pending audio, the note store and
 * the diagnostics. Failures are staged by a file where a folder belongs, a folder where a file
 * belongs, or a full disk. Several tests then build a second AppState over the same directories,
 * which stands for the next start of the app. An obstacle has to be cleared before that AppState
 * is made, because recovery is expected by the time its notes are first read.
 */
#include "RecorderFixture.h"
#include "TolvaneCore/Audio/CaptureError.h"
#include "TolvaneCore/Meetings/MeetingFile.h"
#include "TolvaneCore/Notes/TranscriptStatusText.h"
#include "TolvaneCore/Storage/TolvanePaths.h"
#include "TolvanePlatform/Base/Files.h"
#include "support/Base/FullDisk.h"
#include "support/Base/LogCapture.h"
#include "support/Base/Sandbox.h"
#include "support/Diagnostics/RecordedDiagnostics.h"

namespace tolvane {
namespace {

using namespace Sounds;
using namespace testing;
using Name = DiagnosticsCode::Name;
using Phase = MeetingRecorder::Phase;

class MeetingRecorderTest : public RecorderFixture {
protected:
    // A wrong count is recorded but doesn't end the test, so with two meetings on disk the first
    // is still returned.
    [[nodiscard]] QUuid onlyMeeting() const
    {
        const auto ids = folders.noteIDs();
        EXPECT_EQ(ids.size(), 1U);
        return ids.at(0);
    }

    // Keeps the recorded order and leaves out actions that got no response. A match with
    // ElementsAre(ok) therefore means one answered action, not merely that a good one is among
    // them.
    [[nodiscard]] std::vector<DiagnosticsOutcome> outcomesOf(DiagnosticsAction wanted) const
    {
        std::vector<DiagnosticsOutcome> outcomes;
        for (const auto& action : diagnostics.actions()) {
            if (action.action == wanted && action.result != DiagnosticsResult::noResponse)
                outcomes.push_back({action.result, action.code});
        }
        return outcomes;
    }

    // Also matches the screen, so a problem reported from anywhere but the menu doesn't count.
    // Other problems may stand beside it.
    [[nodiscard]] static auto reported(Name name) { return Contains(DiagnosticsEvent::Problem{{name}, screen}); }

    /// Puts a file where a folder belongs, so that nothing can be stored there.
    static void block(const QString& folder)
    {
        Files::makeFolder(Files::parent(folder));
        Files::write(folder, "in the way");
    }

    /// Puts a folder where the file belongs, so that it cannot be written until the folder goes. Gives the path.
    static QString refuse(const QString& file)
    {
        // Making the inner folder turns the file's own path into a folder that isn't empty, so
        // removing an empty folder wouldn't be enough to free it.
        Files::makeFolder(Files::join(file, "in the way"));
        return file;
    }

    // Reads through a new AppState while the fixture's own is still alive, so the result comes
    // from what was stored and not from the notes the running recorder holds.
    [[nodiscard]] static std::vector<SavedNote> notesAfterRestart() { return AppState().notes->all(); }

    const DiagnosticsOutcome ok{DiagnosticsResult::ok};
    const QString pendingAudio = TolvanePaths::file("PendingAudio");
    // Initialised from pendingAudio, so it must stay declared after it.
    MeetingFolders folders{pendingAudio};
    RecordedDiagnostics diagnostics;
};

TEST_F(MeetingRecorderTest, AMeetingIsAutosavedAndThenBecomesANoteAndAJob)
{
    recorder.start(screen);
    const QUuid id = onlyMeeting();
    // The running meeting holds its folder's lock. The same call succeeds after the stop, once the
    // folder is free for whoever works on the job.
    EXPECT_FALSE(folders.lock(id));
    // The clock hasn't moved since the start, so the name worked out here from its time is the one
    // the marker holds.
    EXPECT_EQ(folders.unqueuedMarker(id).value().markdownFile, Files::name(MeetingFile::fileURL(clock.now())));

    microphone->play(tone(31s));
    ASSERT_TRUE(waitFor([&] { return recorder.status().fileURL.has_value(); }));
    EXPECT_THAT(Files::read(*recorder.status().fileURL), HasText(spoken));
    // Nothing has come from the computer yet, so its track begins 1.5 s into the meeting. The job
    // must carry that offset for "them", while "me" began at zero.
    clock.advance(1.5s);
    systemSound->play(tone(6s));
    ASSERT_TRUE(waitFor([&] { return !TrackRecorder::pieces(folders.folder(id), "them").empty(); }));
    stopAndWait();

    EXPECT_EQ(recorder.phase(), Phase::done);
    const SavedNote note = recorder.status().finished.value();
    EXPECT_EQ(note.id, id);
    EXPECT_EQ(note.title, MeetingRecorder::title(note.createdAt));
    EXPECT_EQ(note.stage, TranscriptStage::waiting);
    EXPECT_EQ(note.summary, summary);
    EXPECT_EQ(note.tasks.value().at(0).owner, "Ana");
    EXPECT_THAT(Files::read(*recorder.status().fileURL), HasText("send the offer"));
    EXPECT_THAT(folders.pending().at(0).tracks, ElementsAre(FinalJob::Track::me(), FinalJob::Track::them(1.5s)));
    EXPECT_TRUE(folders.lock(id));
    EXPECT_THAT(outcomesOf(DiagnosticsAction::meetingStart), ElementsAre(ok));
    EXPECT_THAT(outcomesOf(DiagnosticsAction::meetingStop), ElementsAre(ok));

    // The finished note follows the store: once the version is bumped, the status gives the new
    // title without another stop.
    state.notes->setTitle(id, "Launch");
    state.bumpNotesVersion();
    EXPECT_EQ(recorder.status().finished.value().title, "Launch");
    EXPECT_THAT(notesAfterRestart(), SizeIs(1));
}

TEST_F(MeetingRecorderTest, AMeetingWithNothingInItLeavesNothing)
{
    recorder.start(screen);
    microphone->play(silence(2s));
    stopAndWait();
    // A second stop must change nothing. The outcomes below still hold a single cancelled one.
    recorder.stop(screen);

    EXPECT_EQ(recorder.phase(), Phase::done);
    EXPECT_FALSE(recorder.status().finished || recorder.status().fileURL || recorder.status().failure);
    EXPECT_THAT(folders.noteIDs(), IsEmpty());
    EXPECT_THAT(outcomesOf(DiagnosticsAction::meetingStop),
                ElementsAre(DiagnosticsOutcome{DiagnosticsResult::cancelled}));
}

TEST_F(MeetingRecorderTest, ANoteThatCannotBeSavedIsShownAsFailedAndRecoveredAtTheNextStart)
{
    // Blocked before the start, so the note has nowhere to go at the stop, while the audio and the
    // marker can still be written.
    block(NoteStore::defaultDirectory());
    recorder.start(screen);
    talk(6s);
    stopAndWait();

    EXPECT_THAT(recorder.status().failure.value(), HasText("couldn't be saved"));
    EXPECT_THAT(recorder.status().markdown(), HasText(spoken));
    EXPECT_THAT(outcomesOf(DiagnosticsAction::meetingStop),
                ElementsAre(DiagnosticsOutcome{DiagnosticsResult::failed, DiagnosticsCode{Name::noteSaveFailed}}));

    // With the way free, the next start makes the note from the meeting's folder. It keeps the
    // meeting's ID and gets a job with both tracks.
    Files::remove(NoteStore::defaultDirectory());
    const auto notes = notesAfterRestart();
    ASSERT_THAT(notes, SizeIs(1));
    EXPECT_EQ(notes[0].id, onlyMeeting());
    EXPECT_THAT(notes[0].markdown(), HasText(spoken));
    EXPECT_THAT(folders.pending().at(0).tracks, SizeIs(2));
}

TEST_F(MeetingRecorderTest, WithoutItsAudioAMeetingKeepsTheQuickTranscript)
{
    // With no audio kept there is nothing for a later pass to work on, so the note must end as
    // live instead of waiting for a job that can't come.
    block(pendingAudio);
    recorder.start(screen);
    talk(6s);
    stopAndWait();

    const SavedNote note = recorder.status().finished.value();
    EXPECT_EQ(note.stage, TranscriptStage::live);
    EXPECT_THAT(note.stageMessage.value(), HasText("only the quick transcript"));
    // One segment for each side, since talk() plays to both.
    EXPECT_THAT(note.segments, SizeIs(2));
    EXPECT_THAT(diagnostics.problems(), reported(Name::meetingAudioNotKept));
    EXPECT_THAT(notesAfterRestart(), SizeIs(1));
}

TEST_F(MeetingRecorderTest, AJobThatCannotBeWrittenIsQueuedAtTheNextStart)
{
    recorder.start(screen);
    const QUuid id = onlyMeeting();
    // Only the job file is refused. The marker beside it stays, and that is what lets the next
    // start find the meeting and queue it.
    const QString inTheWay = refuse(Files::join(folders.folder(id), "job.json"));
    talk(6s);
    stopAndWait();

    const SavedNote note = recorder.status().finished.value();
    EXPECT_EQ(note.stage, TranscriptStage::waiting);
    EXPECT_THAT(TranscriptStatusText::line(note).value(), HasText("the next time it starts"));
    EXPECT_THAT(recorder.status().markdown(), HasText(spoken));
    // The note's stage is waiting, but no job is queued, so the recorder must not claim to be
    // cleaning. The note itself was saved, so there is no failure to show either.
    EXPECT_FALSE(recorder.status().isCleaning() || recorder.status().failure);
    EXPECT_THAT(outcomesOf(DiagnosticsAction::meetingStop),
                ElementsAre(DiagnosticsOutcome{DiagnosticsResult::failed, DiagnosticsCode{Name::meetingQueueFailed}}));
    EXPECT_TRUE(folders.unqueuedMarker(id));

    Files::remove(inTheWay);
    const auto notes = notesAfterRestart();
    ASSERT_THAT(notes, SizeIs(1));
    EXPECT_EQ(notes[0].stage, TranscriptStage::waiting);
    // The message about the next start has to go once the job is queued, or it would promise
    // something that has already happened.
    EXPECT_FALSE(notes[0].stageMessage);
    EXPECT_THAT(notes[0].markdown(), HasText(spoken));
    EXPECT_THAT(folders.pending().at(0).tracks, SizeIs(2));
}

TEST_F(MeetingRecorderTest, ANoteDeletedWhileItsJobWaitsForTheNextStartStaysDeleted)
{
    // Without a Markdown copy, nothing but the marker tells that the note was made.
    block(MeetingFile::folder());
    recorder.start(screen);
    const QUuid id = onlyMeeting();
    const QString inTheWay = refuse(Files::join(folders.folder(id), "job.json"));
    talk(6s);
    stopAndWait();
    ASSERT_EQ(recorder.status().finished.value().stage, TranscriptStage::waiting);

    // The note goes first and the obstacle second. The next start could then write the job, so
    // only the deletion can keep the note from coming back, and the meeting's folder must go as
    // well.
    state.notes->remove(id);
    Files::remove(inTheWay);
    EXPECT_THAT(notesAfterRestart(), IsEmpty());
    EXPECT_THAT(folders.noteIDs(), IsEmpty());
}

TEST_F(MeetingRecorderTest, AJobThatCannotBeWrittenWithoutItsMarkerLeavesTheQuickTranscript)
{
    recorder.start(screen);
    const QUuid id = onlyMeeting();
    const QString marker = Files::join(folders.folder(id), "meeting.json");
    // The start has already written the marker, and a folder can't be made over an existing file,
    // so it is removed before its path is blocked.
    Files::remove(marker);
    refuse(marker);
    refuse(Files::join(folders.folder(id), "job.json"));
    talk(6s);
    stopAndWait();

    // With neither job nor marker, no later start could pick the meeting up. The note therefore
    // settles for the quick transcript, and the folder isn't left behind.
    EXPECT_EQ(recorder.status().finished.value().stage, TranscriptStage::live);
    EXPECT_THAT(recorder.status().finished.value().stageMessage.value(), HasText("only the quick transcript"));
    EXPECT_THAT(folders.noteIDs(), IsEmpty());
}

TEST_F(MeetingRecorderTest, AFullDiskIsToldAtOnceAndPromisesNoLaterTry)
{
    // Held in an optional so that the disk can get its room back in the middle of the test.
    std::optional<FullDisk> full(std::in_place);
    recorder.start(screen);
    // The marker is tried at the start and fails at once. The audio has nothing to write until
    // sound arrives, so its flag comes only after talk().
    EXPECT_EQ(recorder.status().unwritten, (MeetingDiskTrouble{.audio = false, .marker = true}));
    talk(6s);
    ASSERT_TRUE(waitFor([&] { return recorder.status().unwritten.audio; }));
    stopAndWait();

    EXPECT_THAT(recorder.status().failure.value(), HasText("kept only in this window"));
    EXPECT_THAT(recorder.status().markdown(), HasText(spoken));
    // Room is back before the checks, so empty results mean that nothing was kept, not that the
    // next start was hindered by the full disk.
    full.reset();
    EXPECT_THAT(folders.noteIDs(), IsEmpty());
    EXPECT_THAT(notesAfterRestart(), IsEmpty());
}

TEST_F(MeetingRecorderTest, AMarkerThatCouldNotBeWrittenAtTheStartIsWrittenAtTheStop)
{
    {
        const FullDisk full;
        recorder.start(screen);
    }
    // The disk has room again by now, but the flag stays up because the marker hasn't been tried a
    // second time.
    EXPECT_TRUE(recorder.status().unwritten.marker);
    // With the note store and the Markdown folder both blocked, the meeting's own folder is the
    // one place left to recover from. The note found later proves that the stop wrote the marker.
    block(NoteStore::defaultDirectory());
    block(MeetingFile::folder());
    talk(6s);
    stopAndWait();

    EXPECT_THAT(recorder.status().failure.value(), HasText("tries again the next time it starts"));
    Files::remove(NoteStore::defaultDirectory());
    Files::remove(MeetingFile::folder());
    EXPECT_THAT(notesAfterRestart(), SizeIs(1));
    EXPECT_THAT(folders.pending().at(0).tracks, SizeIs(2));
}

TEST_F(MeetingRecorderTest, StartingNeedsTheComputersSoundButNoMicrophone)
{
    systemSound->startError = std::make_exception_ptr(CaptureError::tap(6));
    recorder.toggle(screen);
    EXPECT_EQ(recorder.phase(), Phase::failed);
    EXPECT_EQ(recorder.status().failure, CaptureError::tap(6).description());
    EXPECT_THAT(folders.noteIDs(), IsEmpty());
    // The computer's sound is started first, and its failure ends the attempt before the
    // microphone is touched.
    EXPECT_EQ(microphone->starts, 0);

    systemSound->startError = nullptr;
    microphone->grantedAccess = CaptureAccess::noDevice;
    // The toggle starts a meeting from the failed phase. The plain start after it finds one
    // running and reports that as busy, but adds no outcome to the meetingStart list below.
    recorder.toggle(screen);
    recorder.start(screen);
    EXPECT_EQ(recorder.phase(), Phase::recording);
    EXPECT_THAT(diagnostics.problems(), AllOf(reported(Name::meetingMicDenied), reported(Name::meetingBusy)));
    EXPECT_THAT(outcomesOf(DiagnosticsAction::meetingStart),
                ElementsAre(DiagnosticsOutcome{DiagnosticsResult::failed, CaptureError::tap(6).diagnosticsCode()}, ok));

    talk(6s);
    stopAndWait();
    // talk() plays to both sides, yet only "them" gets a track, because there was no microphone to
    // record.
    EXPECT_THAT(folders.pending().at(0).tracks, ElementsAre(Field(&FinalJob::Track::name, "them")));
}

TEST_F(MeetingRecorderTest, AnOlderMeetingIsSavedBehindTheNewOneAndQuittingWaitsForAll)
{
    recorder.start(screen);
    talk(6s);
    recorder.stop(screen);
    // The first meeting is still being finished when the new one starts. The status belongs to the
    // new one from here on, so the old note must not appear in it even when it is done.
    recorder.startAfresh(screen);
    EXPECT_EQ(recorder.pendingFinishes(), 1);
    ASSERT_TRUE(waitFor([&] { return recorder.pendingFinishes() == 0; }));
    EXPECT_EQ(recorder.phase(), Phase::recording);
    EXPECT_FALSE(recorder.status().finished || recorder.status().fileURL);
    EXPECT_THAT(recorder.status().notes.segments, IsEmpty());

    for (int meeting = 0; meeting < 2; ++meeting) {
        recorder.startAfresh(screen);
        talk(6s);
        recorder.stop(screen);
    }
    // Clears what is shown but must not drop meetings still being saved, which the count at
    // quitting proves.
    recorder.reset();
    std::vector<std::size_t> jobsAtQuit;
    // Notes the number of queued jobs at the moment of the call. The single entry of 3 shows that
    // the callback ran once, after the first meeting and the two from the loop were all queued.
    recorder.finishForQuit([&] { jobsAtQuit.push_back(folders.pending().size()); });
    ASSERT_TRUE(waitFor([&] { return !recorder.isBusy(); }));
    EXPECT_THAT(jobsAtQuit, ElementsAre(3));
    EXPECT_EQ(recorder.phase(), Phase::idle);
}

TEST_F(MeetingRecorderTest, APickedLanguageHoldsForOneMeeting)
{
    recorder.setLanguage("de");
    // "en" and "ro" come from the fixture's settings. The picked "de" isn't among them and is
    // added at the end.
    EXPECT_THAT(recorder.languageOptions(), ElementsAre("en", "ro", "de"));
    recorder.start(screen);
    EXPECT_EQ(folders.unqueuedMarker(onlyMeeting()).value().language, "de");
    recorder.setLanguage("ro");
    // A change during the meeting rewrites the marker, so a recovery after a crash would use the
    // new language too.
    EXPECT_EQ(folders.unqueuedMarker(onlyMeeting()).value().language, "ro");

    talk(6s);
    stopAndWait();
    EXPECT_EQ(recorder.status().finished.value().language, "ro");
    EXPECT_EQ(folders.pending().at(0).language, "ro");
    // The pick is gone after the stop, and the next meeting starts from the settings again.
    EXPECT_EQ(recorder.language(), "en");
}

TEST_F(MeetingRecorderTest, SilenceFromTheComputerIsFlaggedUntilItsFirstSound)
{
    // Runs the pending events after the sound, so that the status is read once the recorder has
    // dealt with it.
    const auto hear = [&](const QByteArray& pcm) {
        systemSound->play(pcm);
        processEvents();
    };
    recorder.start(screen);
    hear(silence(1s));
    // Silence is tolerated at 19 s and flagged at 20 s, when the next second has passed and more
    // silence arrives.
    clock.advance(19s);
    EXPECT_FALSE(recorder.status().noSystemAudio);
    clock.advance(1s);
    hear(silence(0.05s));
    EXPECT_TRUE(recorder.status().noSystemAudio);

    hear(tone(0.05s));
    EXPECT_FALSE(recorder.status().noSystemAudio);
    EXPECT_EQ(recorder.themLevel(), 0) << "too soon after the last level";
    clock.advance(0.2s);
    hear(tone(0.05s));
    EXPECT_GT(recorder.themLevel(), 0);

    stopAndWait();
    recorder.start(screen);
    // Here the sound comes first, so the 21 s of quiet after it raise no flag: the warning is
    // about a computer that hasn't been heard at all in this meeting.
    hear(tone(0.05s));
    clock.advance(21s);
    EXPECT_FALSE(recorder.status().noSystemAudio);
}

TEST_F(MeetingRecorderTest, ATrackThatDidNotKeepTimeIsLogged)
{
    const LogCapture log;
    MeetingTracks tracks(scratchPath("tracks"), clock);
    tracks.append(tone(11s), MeetingSpeaker::me);
    tracks.append(tone(12s), MeetingSpeaker::them);
    // The end is given as 12 s after the unmoved clock, so both tracks are measured against 12 s.
    // For "me" that is (11 - 12) / 12 = -8.3%, which is logged as a wrong rate, while "them"
    // matches exactly.
    tracks.close(dateAfter(clock.now(), 12s));

    EXPECT_THAT(
        log.lines(),
        AllOf(Contains(HasText("Meeting track me: 11.0 s of audio over 12.0 s (-8.3%): recorded at the wrong rate")),
              Contains(AllOf(HasText("them: 12.0 s of audio over 12.0 s (+0.0%)"), Not(HasText("wrong rate"))))));
}

} // namespace
} // namespace tolvane
