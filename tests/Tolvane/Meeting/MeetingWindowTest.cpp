/*
 * Works the meeting window as a user would, finding controls by their visible text, and checks the
 * texts it shows against the state of a recorder. Some tests put the recorder into a named preview
 * state, others run a meeting with played sound, with or without a full disk. The tests at the end
 * need no window: they check how a status becomes content and warnings, and how a Markdown summary
 * becomes HTML. Where a window is used, its texts are read only after pending events have run,
 * since it follows the recorder through them.
 */
#include "Tolvane/Meeting/MeetingWindow.h"

#include "RecorderFixture.h"
#include "Tolvane/Meeting/SummaryText.h"
#include "support/Base/FullDisk.h"
#include "support/Widgets/Widgets.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTextDocument>

namespace tolvane {
namespace {

using namespace testing;

class MeetingWindowTest : public RecorderFixture {
protected:
    MeetingWindowTest() { Widgets::show(window); }

    [[nodiscard]] QStringList texts()
    {
        processEvents();
        return Widgets::texts(window);
    }

    /// Stores the change as the final pass would.
    void changeNote(const std::function<void(SavedNote&)>& change)
    {
        // Needs a finished note, so it can be called only after a meeting is done. Bumping the
        // version afterwards lets the recorder and the window take up the change.
        state.notes->update(recorder.status().finished.value().id, change);
        state.bumpNotesVersion();
    }

    // Refers to the recorder and clock of the base class, which are made before it and destroyed
    // after it.
    MeetingWindow window{recorder, clock};
};

TEST_F(MeetingWindowTest, EachStateShowsItsOwnControls)
{
    const std::map<QString, QStringList> shownIn{
        {"idle", {"ready", "Language", "Start meeting notes"}},
        {"recording", {"recording", "Language", "00:46", "them", "Stop and write the notes"}},
        {"silent", {"recording", "Language", "00:46", "them", "Open Settings", "Stop and write the notes"}},
        {"finishing", {"cleaning", "Cleaning the transcript…", "Saving the meeting…", "New meeting"}},
        {"cleaning", {"cleaning", "Cleaning the transcript…", "New meeting"}},
        {"done", {"notes ready", "Summary", "Transcript", "Copy notes", "Show in folder", "New meeting"}},
        {"quick", {"notes ready", "Summary", "Transcript", "Copy notes", "Show in folder", "New meeting"}},
        {"failed", {"can't listen", "Language", "Start meeting notes"}},
    };
    // Every text of any state, so that each state is also checked for what it must not show. "Open
    // Settings", for example, belongs to "silent" alone and has to be missing in the other seven.
    std::set<QString> all;
    for (const auto& [name, shown] : shownIn)
        all.insert(shown.begin(), shown.end());

    for (const auto& [name, shown] : shownIn) {
        recorder.showPreview(name);
        const QStringList visible = texts();
        for (const QString& text : all)
            EXPECT_EQ(visible.contains(text), shown.contains(text)) << name << ": " << text;
        EXPECT_THAT(Widgets::unnamedControls(window), IsEmpty()) << name;
        Widgets::savePicture(window, "meeting-" + name);
    }
}

TEST_F(MeetingWindowTest, FollowsAMeetingToItsFinalNote)
{
    Widgets::pick(window, "Language", "Romanian");
    Widgets::click(window, "Start meeting notes");
    talk(6s);
    EXPECT_THAT(texts(), Contains("00:06"));
    Widgets::click(window, "Stop and write the notes");
    // A Space straight after the click must not start another meeting. The wait below needs the
    // recorder to reach done, and the note has to be the Romanian one.
    Widgets::press(window, Qt::Key_Space);
    ASSERT_TRUE(waitFor([&] { return recorder.phase() == MeetingPhase::done; }));
    EXPECT_EQ(recorder.status().finished.value().language, "ro");

    changeNote([](SavedNote& note) {
        note.stage = TranscriptStage::final;
        note.title = "Launch";
        note.speakerNames = SpeakerNames::Map{{"A", "Ana"}};
        // The gap comes first and is expected to stay out of the window. The 5000 lines after it
        // carry tags in their text, which must appear as typed and not as bold.
        note.segments = {MeetingSegment::gap(MeetingSpeaker::me, 0s)};
        for (int line = 1; line <= 5000; ++line)
            note.segments.push_back({MeetingSpeaker::them, Seconds(line), QString("<b>Line</b> %1").arg(line), "A"});
    });
    EXPECT_THAT(texts(), IsSupersetOf({"notes ready", "Ana", "<b>Line</b> 1"}));
    EXPECT_THAT(texts(), Not(Contains(MeetingSegment::gap(MeetingSpeaker::me, 0s).text)));
    // With a label for each line there would be at least 5000, so staying below 500 shows that
    // rows out of view haven't been built.
    EXPECT_LT(window.findChildren<QLabel*>().size(), 500) << "rows are made as they scroll into view";
    Widgets::savePicture(window, "meeting-long");

    Widgets::click(window, "Copy notes");
    EXPECT_THAT(QGuiApplication::clipboard()->text(), AllOf(HasText("# Launch"), HasText("<b>Line</b> 5000")));
    Widgets::click(window, "New meeting");
    window.close();
    // Closing the window must leave the new meeting running.
    EXPECT_EQ(recorder.phase(), MeetingPhase::recording);
}

TEST_F(MeetingWindowTest, SaysAtOnceWhatTheDiskCannotKeepAndLeavesTheNotesToCopy)
{
    std::optional<FullDisk> full(std::in_place);
    Widgets::click(window, "Start meeting notes");
    talk(6s);
    ASSERT_TRUE(waitFor([&] { return recorder.status().unwritten.audio; }));
    EXPECT_THAT(texts(), Contains(HasText("a crash now would lose it")));
    full.reset(); // for the picture
    Widgets::savePicture(window, "meeting-unwritten");

    // The disk has to be full again before the stop, or the note would be saved and the window
    // would have no failure to show.
    full.emplace();
    Widgets::click(window, "Stop and write the notes");
    ASSERT_TRUE(waitFor([&] { return recorder.phase() == MeetingPhase::done; }));
    full.reset();
    // The warning about a crash applies to a running meeting. After the stop it has to give way to
    // the message that the notes are only in this window.
    EXPECT_THAT(texts(), AllOf(IsSupersetOf({"not saved", "Copy notes"}), Contains(HasText("only in this window")),
                               Not(Contains(HasText("a crash now")))));
    Widgets::savePicture(window, "meeting-not-saved");
    Widgets::click(window, "Copy notes");
    EXPECT_THAT(QGuiApplication::clipboard()->text(), HasText(spoken));
}

TEST_F(MeetingWindowTest, ItsTranscriptAnswersSelectAllAndCopy)
{
    recorder.showPreview("done");
    Widgets::expectCopyKeys(window, recorder.status().notes.segments.at(0).text);
}

TEST(MeetingContent, AnUnsavedMeetingIsNotCalledReadyButCanStillBeRead)
{
    MeetingStatus status = MeetingStatus::sample("done", QDateTime::currentDateTimeUtc());
    // Takes the note out of the "done" sample but leaves its live transcript, the state after a
    // failed save. The content must then fall back on the live segments.
    status.finished.reset();
    status.failure = "No room";

    const auto content = MeetingContent::of(status);
    EXPECT_EQ(displayText(status), "not saved");
    EXPECT_EQ(content.saveFailure, "No room");
    EXPECT_EQ(content.lines, status.notes.segments);
}

TEST(MeetingContent, WarnsOfWhatCannotBeWrittenOnlyWhileRecording)
{
    const std::vector<std::tuple<QString, MeetingDiskTrouble, std::optional<QString>>> cases{
        {"recording", {}, std::nullopt},
        {"recording",
         {.audio = true},
         "Tolvane can't write the meeting's audio to the disk. The quick transcript goes on."},
        {"recording", {.marker = true}, "Tolvane can't write this meeting to the disk, so a crash now would lose it."},
        {"recording",
         {.audio = true, .marker = true},
         "Tolvane can't write this meeting or its audio to the disk, so a crash now would lose it. "
         "The quick transcript goes on."},
        {"finishing", {.audio = true, .marker = true}, std::nullopt},
    };
    for (const auto& [phase, unwritten, warning] : cases) {
        MeetingStatus status = MeetingStatus::sample(phase, QDateTime::currentDateTimeUtc());
        status.unwritten = unwritten;
        EXPECT_EQ(diskWarning(status), warning) << phase;
    }
}

TEST(SummaryText, ShowsEachLineWithoutItsMarksAndNeverAsHtml)
{
    const std::vector<std::pair<QString, QString>> cases{
        {"## Plan *A*\n \t\n#Next", "Plan *A*\nNext"},
        {"- [x] Ana: send **the** `offer`", "Ana: send the offer"},
        {"  # indented", "indented"},
        {"a <img src=\"/etc/passwd\"> & [b](https://example.com)", "a <img src=\"/etc/passwd\"> & b"},
        {"# <i>x</i>", "<i>x</i>"},
    };
    for (const auto& [markdown, shown] : cases) {
        // Sends the HTML through a document and back to plain text. A tag that wasn't escaped
        // would be read as markup and be missing from the result.
        QTextDocument document;
        document.setHtml(SummaryText(markdown).text());
        EXPECT_EQ(document.toPlainText(), shown);
    }
    EXPECT_THAT(SummaryText("**bold** and *slanted*").text(), AllOf(HasText("font-weight"), HasText("italic")));
}

} // namespace
} // namespace tolvane
