#include "TolvaneCore/Meetings/MeetingFile.h"
#include "TolvaneCore/Meetings/MeetingFolders.h"
#include "TolvaneCore/Notes/NoteStore.h"
#include "TolvaneCore/Storage/TextFile.h"
#include "TolvaneCore/Storage/TolvanePaths.h"
#include "TolvanePlatform/Base/Files.h"
#include "support/Application/AccessibleProgram.h"
#include "support/Application/Application.h"
#include "support/Targets/UserClipboard.h"

#include <csignal>

#include <sys/resource.h>

namespace tolvane {
namespace {

// Mine, then two stretches from the call, each long enough to be told from a person reading something back.
const QString mine = "We meet at the studio on Friday to plan the launch.";
const std::array<QString, 2> theirs = {"The studio is free from ten in the morning until late on Friday.",
                                       "I will send the revised offer to everyone before noon on Thursday."};
const QString task = "Send the revised offer";

class MeetingTest : public testing::Test {
protected:
    MeetingTest()
    {
        // The call's track is transcribed with speakers, the microphone's without; the microphone heard the call
        // through the loudspeakers a tenth of a second late. Each meeting here lasts at least half a minute.
        app.services.assemblyAI.transcribeWith([](const QByteArray&, const QJsonObject& job) {
            const bool isCall = job[u"speaker_labels"].toBool();
            const Seconds delay = isCall ? 0s : 0.1s;
            std::vector<AssemblyAIStandIn::Utterance> heard{{"A", 8s + delay, theirs[0]},
                                                            {"A", 16s + delay, theirs[1]}};
            if (!isCall)
                heard.insert(heard.begin(), {"A", 1s, mine});
            return heard;
        });
        // The quick transcript hears only my sentence, on both tracks: the final one tells them apart.
        app.services.groq.setTranscript(mine);
        app.services.anthropic.setAnswer("The studio is booked for Friday.\n\n- [ ] " + task);
    }

    void startMeeting()
    {
        app.tray->choose("Meeting notes…");
        ASSERT_TRUE(waitFor(Application::isMicrophoneOpen));
    }

    /// My sentence into the microphone, then the call's into the speakers, with an echo of it in the microphone.
    void speak()
    {
        play(mine, {PrivateDesktop::voiceSink}, "en");
        for (const QString& sentence : theirs)
            play(sentence, {PrivateDesktop::speakers, PrivateDesktop::voiceSink}, "en+f3");
    }

    /// The live transcript, which comes in chunks of half a minute.
    static void awaitLiveTranscript()
    {
        EXPECT_TRUE(waitFor([] { return autosave().contains("**Me**") && autosave().contains("**Them**"); }, 60s))
            << autosave().toStdString();
        EXPECT_TRUE(autosave().contains(mine));
    }

    /// The meeting's Markdown copy, which is written while it records.
    [[nodiscard]] static QString autosave()
    {
        QString text;
        for (const QString& name : Files::namesEndingIn(MeetingFile::folder(), ".md"))
            text += readTextFile(Files::join(MeetingFile::folder(), name)).value_or(QString());
        return text;
    }

    [[nodiscard]] static std::vector<SavedNote> notes() { return NoteStore(NoteStore::defaultDirectory()).all(); }

    /// Waits for exactly one note, whose final transcript is made, and returns it.
    [[nodiscard]] static SavedNote awaitFinalNote()
    {
        const bool isFinal = waitFor(
            [] {
                const auto all = notes();
                return all.size() == 1 && all.front().hasFinalTranscript() && all.front().summary;
            },
            90s);
        const auto all = notes();
        if (!isFinal || all.size() != 1)
            throw Error(QString("Expected one final note, found %1").arg(all.size()));
        return all.front();
    }

    static void expectTheWholeMeeting(const SavedNote& note)
    {
        QStringList me;
        QStringList them;
        for (const auto& segment : note.segments)
            (segment.speaker == MeetingSpeaker::me ? me : them).append(segment.text);
        EXPECT_THAT(me.join(' ').toStdString(), testing::HasSubstr(mine.toStdString()));
        for (const QString& sentence : theirs) {
            EXPECT_THAT(them.join(' ').toStdString(), testing::HasSubstr(sentence.toStdString()));
            EXPECT_THAT(me.join(' ').toStdString(), testing::Not(testing::HasSubstr(sentence.toStdString())));
        }
        EXPECT_TRUE(note.echo.has_value());
        ASSERT_TRUE(note.tasks.has_value());
        EXPECT_THAT(*note.tasks, testing::Contains(testing::Field(&MeetingTask::text, task)));
    }

    void recordUntilTheLiveTranscript()
    {
        app.launch();
        startMeeting();
        speak();
        awaitLiveTranscript();
    }

    /// Each track is uploaded once over all the launches.
    void launchForTheFinalNote()
    {
        app.launch();
        expectTheWholeMeeting(awaitFinalNote());
        EXPECT_EQ(uploads(), 2U);
        EXPECT_EQ(app.quit(), 0);
    }

    void kill()
    {
        ::kill(static_cast<pid_t>(app.pid()), SIGKILL);
        EXPECT_EQ(app.waitForExit(), -1);
    }

    [[nodiscard]] std::size_t uploads() const { return app.services.assemblyAI.requests("POST /v2/upload").size(); }

    /// Where the meetings keep their audio until the final transcript is made.
    [[nodiscard]] static MeetingFolders meetingFolders() { return MeetingFolders(TolvanePaths::file("PendingAudio")); }

    /// No file of the program can grow beyond `room` bytes, as on a disk that is full.
    void fillTheDisk(rlim_t room) const
    {
        const rlimit limit{room, RLIM_INFINITY};
        ASSERT_EQ(::prlimit(static_cast<pid_t>(app.pid()), RLIMIT_FSIZE, &limit, nullptr), 0);
    }

    Application app;

private:
    void play(const QString& text, const QStringList& sinks, const QString& voice)
    {
        const QString recording = synthesizeSpeech(text, voice);
        std::vector<std::unique_ptr<Program>> players;
        for (const QString& sink : sinks)
            players.push_back(app.desktop.play(recording, sink));
        for (const auto& player : players)
            EXPECT_TRUE(waitFor([&] { return player->state() == QProcess::NotRunning; }));
    }
};

TEST_F(MeetingTest, TwoVoicesBecomeAWaitingNoteAndThenAFinalOneWithoutTheEcho)
{
    recordUntilTheLiveTranscript();
    app.savePicture("meeting recording");

    app.services.assemblyAI.holdJobs(true);
    app.tray->choose("Stop meeting notes");
    // The quick transcript is kept at once, and the final one is on its way.
    ASSERT_TRUE(waitFor([] { return notes().size() == 1 && notes().front().stage == TranscriptStage::waiting; }));
    EXPECT_THAT(notes().front().markdown().toStdString(), testing::HasSubstr(mine.toStdString()));
    app.savePicture("meeting cleaning");
    app.services.assemblyAI.holdJobs(false);

    expectTheWholeMeeting(awaitFinalNote());
    EXPECT_EQ(uploads(), 2U);
    EXPECT_EQ(app.quit(), 0);
}

TEST_F(MeetingTest, QuittingWhileRecordingSavesTheNoteFirstAndQuittingWhileItIsCleanedWaitsForNothing)
{
    recordUntilTheLiveTranscript();

    EXPECT_EQ(app.quit(), 0);
    const auto saved = notes();
    ASSERT_EQ(saved.size(), 1U);
    EXPECT_THAT(saved.front().markdown().toStdString(), testing::HasSubstr(mine.toStdString()));

    // Nor does quitting wait for a final transcript that is still being made.
    app.services.assemblyAI.holdJobs(true);
    app.launch();
    ASSERT_TRUE(waitFor([&] { return !app.services.assemblyAI.requests("GET /v2/transcript/").empty(); }));
    EXPECT_EQ(app.quit(), 0);
    EXPECT_EQ(notes().front().stage, TranscriptStage::waiting);

    app.services.assemblyAI.holdJobs(false);
    launchForTheFinalNote();
}

TEST_F(MeetingTest, AKillWhileRecordingLeavesOneNoteAfterTheNextStart)
{
    recordUntilTheLiveTranscript();
    kill();

    launchForTheFinalNote();
}

TEST_F(MeetingTest, AKillWhileFinishingLeavesOneNoteAfterTheNextStart)
{
    app.launch();
    startMeeting();
    // The quick transcript is still being made when the meeting is stopped.
    app.services.groq.script("POST /openai/v1/audio/transcriptions", Reply::stall(), HttpStandIn::always);
    speak();
    ASSERT_TRUE(waitFor([&] { return app.services.groq.requests().size() == 2; }, 60s));
    app.tray->choose("Stop meeting notes");
    // Finishing: no longer recording, and waiting for the call's words.
    ASSERT_TRUE(waitFor([&] {
        return std::ranges::any_of(app.tray->menu(),
                                   [](const QString& title) { return title.endsWith("Meeting notes…"); });
    }));
    kill();
    EXPECT_TRUE(notes().empty());
    EXPECT_EQ(uploads(), 0U);

    app.services.groq.clearScripts();
    app.services.groq.release();
    launchForTheFinalNote();
}

TEST_F(MeetingTest, AKillWhilePollingLeavesOneNoteAndUploadsNothingTwice)
{
    app.services.assemblyAI.holdJobs(true);
    recordUntilTheLiveTranscript();
    app.tray->choose("Stop meeting notes");
    ASSERT_TRUE(waitFor([&] { return !app.services.assemblyAI.requests("GET /v2/transcript/").empty(); }));
    kill();
    const std::size_t uploadedBefore = uploads();
    EXPECT_EQ(uploadedBefore, 1U);

    // The other track only: the stored job is taken up where it was.
    app.services.assemblyAI.holdJobs(false);
    launchForTheFinalNote();
    EXPECT_EQ(app.services.assemblyAI.requests("POST /v2/transcript").size(), 2U);
}

TEST_F(MeetingTest, AFileSizeLimitFailsTheAudioInsteadOfEndingTheProgram)
{
    app.launch();
    // A few seconds of the microphone's track.
    const rlimit limit{20'000, 20'000};
    ASSERT_EQ(::prlimit(static_cast<pid_t>(app.pid()), RLIMIT_FSIZE, &limit, nullptr), 0);
    startMeeting();
    speak();
    awaitLiveTranscript();
    app.tray->choose("Stop meeting notes");

    ASSERT_TRUE(waitFor([] { return notes().size() == 1; }));
    EXPECT_THAT(notes().front().markdown().toStdString(), testing::HasSubstr(mine.toStdString()));
    EXPECT_EQ(app.quit(), 0);
}

TEST_F(MeetingTest, AJobThatCannotBeWrittenAtTheStopIsQueuedAtTheNextStart)
{
    AccessibleProgram::prepareEnvironment();
    recordUntilTheLiveTranscript();
    // The meeting's folder refuses its job for a while.
    const auto ids = meetingFolders().noteIDs();
    ASSERT_EQ(ids.size(), 1U);
    const QString inTheWay = Files::join(meetingFolders().folder(ids[0]), "job.json");
    Files::makeFolder(Files::join(inTheWay, "in the way"));
    app.tray->choose("Stop meeting notes");

    const AccessibleProgram window(app.pid());
    window.awaitShowing("The final transcript comes later: Tolvane tries again the next time it starts.");
    app.savePicture("meeting final transcript later");
    ASSERT_EQ(notes().size(), 1U);
    EXPECT_EQ(notes().front().stage, TranscriptStage::waiting);
    EXPECT_THAT(notes().front().markdown().toStdString(), testing::HasSubstr(mine.toStdString()));
    EXPECT_EQ(app.quit(), 0);

    Files::remove(inTheWay);
    launchForTheFinalNote();
}

TEST_F(MeetingTest, AFullDiskIsToldWhileRecordingAndLeavesTheNotesToCopy)
{
    AccessibleProgram::prepareEnvironment();
    app.launch();
    fillTheDisk(0);
    startMeeting();
    const AccessibleProgram window(app.pid());
    window.awaitShowing("Tolvane can't write this meeting or its audio to the disk, so a crash now would lose it. "
                        "The quick transcript goes on.");
    speak();
    app.savePicture("meeting disk full");
    app.tray->choose("Stop meeting notes");

    window.awaitShowing("The notes couldn't be saved. Copy them now: they're kept only in this window.");
    app.savePicture("meeting not saved");
    window.click("Copy notes");
    EXPECT_TRUE(waitFor([] { return UserClipboard::contents().contains(mine.toUtf8()); }))
        << UserClipboard::contents().toStdString();
    EXPECT_EQ(app.quit(), 0);
    EXPECT_TRUE(notes().empty());
    EXPECT_TRUE(meetingFolders().noteIDs().empty());
}

TEST(MeetingWindowPreview, ItsLevelMetersAreIndicatorsToAssistiveTechnology)
{
    // With assistive technology listening from the start, a name given before the role fixes the wrong kind.
    AccessibleProgram::prepareEnvironment();
    Application app({.tray = false, .keyring = false});
    app.preview({"--meeting-window=recording"});
    const AccessibleProgram window(app.pid());
    for (const QString meter : {"them", "me"})
        EXPECT_EQ(window.role(meter), "indicator") << meter.toStdString();
    EXPECT_EQ(app.quit(), 0);
}

} // namespace
} // namespace tolvane
