/*
 * Plays through the crash of a recording and the next start of the application. The helper
 * interrupt leaves a marker, one audio track and usually an autosaved Markdown copy; launch then
 * runs recovery followed by the import of Markdown files. The tests look at the notes, jobs and
 * folders that result, and at the cases where recovery must wait, drop something or leave it
 * alone. The last test covers the sweep of old folders instead.
 */
#include "QueueFixture.h"
#include "TolvaneCore/Meetings/MeetingFile.h"
#include "TolvaneCore/Notes/LegacyMeetingImport.h"
#include "TolvaneCore/Storage/JSONFile.h"
#include "support/Base/FullDisk.h"
#include "support/Base/SpecialFiles.h"

namespace tolvane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class MeetingRecoveryTest : public QueueFixture {
protected:
    // Folders and pieces carry real dates.
    MeetingRecoveryTest() { clock.setNow(dateAfter(Clock::system().now(), -1h)); }

    /// What a recorder leaves behind when it is killed.
    MeetingMarker interrupt(const QUuid& id, Seconds audio = 6s, bool withTranscript = true)
    {
        // Markdown copies are named by their start to the second, so each interrupted meeting
        // needs a second of its own.
        clock.advance(1s);
        MeetingMarker marker{.noteID = id,
                             .title = "Cut off",
                             .language = "ro",
                             .templateID = "sales",
                             .startedAt = clock.now(),
                             .tracks = {FinalJob::Track::me(), FinalJob::Track::them()},
                             .markdownFile = Files::name(MeetingFile::fileURL(clock.now()))};
        queue.mark(marker);
        // The marker announces two tracks but only this one gets audio, so a rebuilt job must list
        // just one.
        record(id, "them", syntheticSpeechPCM(audio));
        if (withTranscript)
            MeetingFile::write({.startedAt = marker.startedAt, .segments = {me(4s, "autosaved")}});
        return marker;
    }

    /// What the application does at its start.
    std::vector<QUuid> launch()
    {
        // Recovery has to run before the import, which is given the files recovery left open.
        // Otherwise the autosave of a meeting that is still waiting could become a second note.
        const MarkdownCopies markdown{MeetingFile::folder(), LegacyMeetingImport::seenFileURL()};
        auto queued = queue.recoverMeetings({}, markdown);
        LegacyMeetingImport::run(markdown.folder, *store, markdown.seen, queue.unrecoveredFiles());
        return queued;
    }

    const QUuid id = QUuid::createUuid();
};

TEST_F(MeetingRecoveryTest, RebuildsOneNoteAndItsJobFromTheAutosaveAndTheAudio)
{
    const MeetingMarker marker = interrupt(id);
    EXPECT_THAT(launch(), ElementsAre(id));
    // A second start finds the job in place and queues nothing again.
    EXPECT_THAT(launch(), IsEmpty());

    EXPECT_EQ(store->all().size(), 1);
    EXPECT_THAT(note(id).segments, ElementsAre(me(4s, "autosaved")));
    EXPECT_EQ(note(id).title, "Cut off");
    EXPECT_EQ(note(id).templateID, "sales");
    EXPECT_TRUE(note(id).showsCleaning());

    const FinalJob job = queue.pending().at(0);
    EXPECT_EQ(job.createdAt.toSecsSinceEpoch(), marker.startedAt.toSecsSinceEpoch());
    ASSERT_EQ(job.tracks.size(), 1);
    // The offset depends on real file dates, so the track is compared using its own offset, which
    // is then checked by itself.
    EXPECT_EQ(job.tracks[0], FinalJob::Track::them(job.tracks[0].offset));
    // The meeting began about an hour ago by the test clock, but its piece was written just now,
    // hence an offset near 3600 s. The duration is that offset plus the 6 s of audio.
    EXPECT_NEAR(job.tracks[0].offset.count(), 3600, 120);
    EXPECT_NEAR((note(id).duration - job.tracks[0].offset).count(), 6, 0.3);
}

TEST_F(MeetingRecoveryTest, ANoteSavedJustBeforeTheCrashIsNotImportedASecondTime)
{
    const QUuid unqueued = saveNote();
    const QUuid finished = saveNote(TranscriptStage::final);
    // Both notes are already stored although their markers don't say so. The first only lacks its
    // job and keeps its title; the second is final, so its folder goes.
    interrupt(unqueued);
    interrupt(finished);

    EXPECT_THAT(launch(), ElementsAre(unqueued));
    EXPECT_EQ(store->all().size(), 2);
    EXPECT_EQ(note(unqueued).title, "Mine");
    EXPECT_EQ(note(finished).stage, TranscriptStage::final);
    EXPECT_FALSE(hasFolder(finished));
}

TEST_F(MeetingRecoveryTest, AMarkerNamingAFileOutsideTheMeetingsFolderStillRecoversTheAudio)
{
    // From the Meetings folder both names lead to the same file next to it; the second merely
    // starts out looking like a path inside.
    for (const QString name : {"../outside.md", "Meetings/../../outside.md"}) {
        const QUuid cutOff = QUuid::createUuid();
        MeetingMarker marker = interrupt(cutOff);
        const QString outside = Files::join(Files::parent(MeetingFile::folder()), "outside.md");
        // The transcript really exists at that place, so a note without segments proves that the
        // file was not read.
        Files::move(MeetingFile::fileURL(marker.startedAt), outside);
        marker.markdownFile = name;
        queue.mark(marker);

        EXPECT_THAT(launch(), ElementsAre(cutOff)) << name;
        EXPECT_THAT(note(cutOff).segments, IsEmpty()) << name;
        // The job from the first round is still queued, and the newer one is listed last.
        EXPECT_EQ(queue.pending().back().noteID, cutOff);
        EXPECT_THAT(JSONFile::load<QStringList>(LegacyMeetingImport::seenFileURL()).value_or(QStringList()),
                    Not(Contains(name)));
    }
}

TEST_F(MeetingRecoveryTest, APieceCopiedSinceItWasRecordedIsTimedByItsLastChange)
{
    // Begun two seconds into the meeting, then copied with its dates: only its creation date is new.
    const MeetingMarker marker = interrupt(id);
    const QString piece = TrackRecorder::pieces(queue.folder(id), "them").at(0);
    QFile file(piece);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // The last change, 8 s after the start, marks the end of the piece. Less its 6 s of audio, the
    // piece began at 2 s, and the meeting lasted 8 s.
    ASSERT_TRUE(file.setFileTime(dateAfter(marker.startedAt, 8s), QFileDevice::FileModificationTime));
    file.close();

    EXPECT_THAT(launch(), ElementsAre(id));
    const FinalJob job = queue.pending().at(0);
    ASSERT_EQ(job.tracks.size(), 1);
    EXPECT_NEAR(job.tracks[0].offset.count(), 2, 0.3);
    EXPECT_NEAR(note(id).duration.count(), 8, 0.3);
}

TEST_F(MeetingRecoveryTest, DropsWhatTheUserDeletedAndWhatHoldsNothing)
{
    MeetingMarker recoveredBefore = interrupt(QUuid::createUuid(), 6s, false);
    // The marker says that a note was saved, yet the store has none: the user deleted it, and it
    // must not come back.
    recoveredBefore.noteSaved = true;
    queue.mark(recoveredBefore);
    // A Markdown copy already on the seen list counts as deleted too, even with 6 s of audio
    // beside it.
    LegacyMeetingImport::markSeen(*interrupt(QUuid::createUuid()).markdownFile, LegacyMeetingImport::seenFileURL());
    // Three seconds of audio without a transcript are too little to make a note from.
    interrupt(QUuid::createUuid(), 3s, false);

    EXPECT_THAT(launch(), IsEmpty());
    EXPECT_THAT(store->all(), IsEmpty());
    EXPECT_THAT(Files::list(root), IsEmpty());
}

TEST_F(MeetingRecoveryTest, WaitsWhileTheMeetingRunsTheDiskIsFullOrTheNoteIsUnreadable)
{
    MeetingMarker marker = interrupt(id);
    // Holding the lock is what shows that a meeting is still running.
    auto lock = queue.lockMeeting(id);
    EXPECT_THAT(launch(), IsEmpty());
    lock.value().release();
    {
        // The disk is full only within this block. The failed attempt must leave no note behind
        // and keep the folder for the next start.
        const FullDisk full;
        EXPECT_THAT(launch(), IsEmpty());
    }
    EXPECT_THAT(store->all(), IsEmpty());
    EXPECT_THAT(launch(), ElementsAre(id));

    const QByteArray intact = Files::read(noteFile(id));
    // Without its job the folder is back to a marker alone. While the note can't be read, recovery
    // can't tell what it holds, so it waits until the file is readable again.
    Files::remove(queue.folder(id) + "/job.json");
    Files::write(noteFile(id), "{");
    EXPECT_THAT(launch(), IsEmpty());
    Files::write(noteFile(id), intact);
    EXPECT_THAT(launch(), ElementsAre(id));
}

TEST_F(MeetingRecoveryTest, ADamagedJobIsKeptAsideAndMadeAgainFromTheMarker)
{
    interrupt(id);
    EXPECT_THAT(launch(), ElementsAre(id));
    const QString job = queue.folder(id) + "/job.json";
    const double duration = note(id).duration.count();
    // This is JSON that stops in the middle, as after a broken write. Its bytes are kept under
    // another name, and the marker supplies a new job.
    Files::write(job, "{\"noteID\":");

    EXPECT_THAT(launch(), ElementsAre(id));
    EXPECT_THAT(launch(), IsEmpty());
    EXPECT_EQ(Files::read(job + ".unreadable"), "{\"noteID\":");
    ASSERT_EQ(queue.pending().size(), 1);
    EXPECT_EQ(queue.pending()[0].noteID, id);
    EXPECT_EQ(store->all().size(), 1);
    // Recovering a second time must not add the audio to the duration again.
    EXPECT_DOUBLE_EQ(note(id).duration.count(), duration);
}

TEST_F(MeetingRecoveryTest, AMarkdownCopyThatIsNoFileLeavesTheRebuiltNoteWithoutItsTranscript)
{
    const QString copy = MeetingFile::fileURL(interrupt(id, 6s, false).startedAt);
    Files::makeFolder(Files::parent(copy));
    // Opening a pipe for reading normally blocks until someone writes to it, so treating the copy
    // as a plain file could hang the start.
    makePipe(copy);

    EXPECT_THAT(launch(), ElementsAre(id));
    EXPECT_THAT(note(id).segments, IsEmpty());
    EXPECT_EQ(store->all().size(), 1);
}

TEST_F(MeetingRecoveryTest, TheSweepTakesOnlyOldUnusedFoldersWithoutAJob)
{
    const QUuid waiting = saveNote(TranscriptStage::waiting);
    const QUuid failed = saveNote(TranscriptStage::failed);
    const QUuid unreadable = saveNote();
    const QUuid recording = QUuid::createUuid();
    const QUuid kept = QUuid::createUuid();
    const QUuid badJob = QUuid::createUuid();
    // The folders are empty, so what decides is the note, the lock, the list of kept IDs or the
    // job file. The fixture's own ID has no note at all.
    for (const QUuid& each : {waiting, failed, unreadable, recording, kept, badJob, id})
        Files::makeFolder(queue.folder(each));
    Files::write(noteFile(unreadable), "{");
    Files::write(queue.folder(badJob) + "/job.json", "{");
    const auto lock = queue.lockMeeting(recording);

    // Folders carry real dates while the clock starts an hour behind. They are therefore about 6
    // days and 23 hours old here, and 7 days and 1 hour after the next step.
    clock.advance(7 * 24h);
    EXPECT_THAT(queue.discardAbandoned({kept}), IsEmpty());
    clock.advance(2h);
    // Spared are the kept ID, the locked folder, the one whose note is unreadable and the one with
    // a job file, even a damaged one.
    EXPECT_THAT(queue.discardAbandoned({kept}), testing::UnorderedElementsAre(waiting, failed, id));
    // Only the waiting note changes, back to live, so only that one is announced.
    EXPECT_THAT(announced, ElementsAre(waiting));
    EXPECT_EQ(note(waiting).stage, TranscriptStage::live);
    EXPECT_EQ(note(failed).stage, TranscriptStage::failed);
}

} // namespace
} // namespace tolvane
