/*
 * Works through the meetings pages as a user would and checks the result in the stored note rather
 * than on the screen alone. A note is saved, opened in the window and edited through its named
 * controls; stored then reads it back for comparison, often with the note as it was before.
 * Several tests disturb an edit on purpose, with a full disk, a change from elsewhere, a failed
 * summary or a page that is left, to show which text survives.
 */
#include "DashboardFixture.h"
#include "Tolvane/Dashboard/Meetings/TranscriptView.h"
#include "TolvaneCore/Meetings/FinalTranscriptionQueue.h"
#include "TolvanePlatform/Base/Files.h"
#include "support/Base/FullDisk.h"
#include "support/Base/Sandbox.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>

namespace tolvane {
namespace {

using namespace testing;

class MeetingsTest : public DashboardFixture {
protected:
    // Both helpers search the window on each call, because a reload may have replaced the widget.
    // The tick box is found by the text of its task.
    TranscriptView& transcript() { return Widgets::find<TranscriptView>(window, "Transcript"); }
    QCheckBox& tickBox() { return Widgets::find<QCheckBox>(window, "Ana: send the offer"); }
};

TEST_F(MeetingsTest, ATaskIsTickedAtHomeAndUntickedInItsMeeting)
{
    const SavedNote note = add(planning());
    open(DashboardSection::home);
    Widgets::click(tickBox());
    EXPECT_TRUE(stored(note).tasks->at(0).done);
    EXPECT_TRUE(shows("No open tasks"));

    click("Meetings");
    click("Planning");
    // The pointer turns null if the box is destroyed, so the last comparison shows that unticking
    // kept the same widget instead of building a new one.
    const QPointer box = &tickBox();
    EXPECT_TRUE(box->isChecked());
    Widgets::click(*box);
    EXPECT_EQ(stored(note), note);
    EXPECT_EQ(&tickBox(), box);
}

TEST_F(MeetingsTest, AnEditThatCannotBeSavedIsShownAndTakenBack)
{
    const SavedNote note = add(planning());
    open(note);
    // Saving fails from here to the end of the test, so both edits must be undone on the screen
    // and explained.
    const FullDisk full;
    Widgets::click(tickBox());
    reload();
    EXPECT_TRUE(shows("The task couldn't be saved."));
    EXPECT_FALSE(tickBox().isChecked());

    type("Title", "Lost");
    press(Qt::Key_Return);
    EXPECT_EQ(stored(note), note);
    EXPECT_TRUE(shows("The title couldn't be saved."));
    EXPECT_EQ(Widgets::find<QLineEdit>(window, "Title").text(), "Planning");
}

TEST_F(MeetingsTest, RenamingSurvivesAChangeToTheNoteWhileItIsTyped)
{
    const SavedNote note = add(planning());
    open(note);
    type("Name of Speaker A", " Ana ");
    // The note changes in the store while the name is still being typed. The field must keep its
    // focus and text through the reload, and leaving it with Tab then saves the trimmed name
    // beside the new words.
    state.notes->update(note.id, [](SavedNote& changed) { changed.segments[0].text = "Final words"; });
    reload();
    EXPECT_EQ(window.focusWidget(), &Widgets::find(window, "Name of Speaker A"));
    press(Qt::Key_Tab);
    EXPECT_EQ(stored(note).speakerNames, (SpeakerNames::Map{{"A", "Ana"}}));
    EXPECT_THAT(transcript().toPlainText(), AllOf(HasText("00:42 Ana"), HasText("Final words")));

    // A blank title is refused and the old one kept.
    type("Title", " ");
    press(Qt::Key_Return);
    EXPECT_EQ(stored(note).title, "Planning");
    // Leaving the page saves the title as well, without Return.
    type("Title", "Budget");
    model.show(DashboardSection::home);
    EXPECT_EQ(stored(note).title, "Budget");
}

TEST_F(MeetingsTest, RegeneratingUsesTheChoicesAndAFailureKeepsTheSummary)
{
    const SavedNote note = add(planning());
    open(note);
    services.anthropic.setAnswer("## Nevoi\n- A bigger studio");
    Widgets::pick(window, "Template", "Sales");
    Widgets::pick(window, "Length", "Detailed");
    click("Regenerate");
    ASSERT_TRUE(comesToShow("A bigger studio"));
    const SavedNote regenerated = stored(note);
    EXPECT_EQ(regenerated.templateID, "sales");
    EXPECT_EQ(regenerated.length, SummaryLength::detailed);
    // The prompt must contain the first instruction of the Sales template, which proves that the
    // picked template reached the request.
    EXPECT_THAT(services.anthropic.prompts().at(0).system, HasText(SummaryTemplate::sales().sections[0].instruction));

    // An answer cut off at the token limit counts as a failure, so the incomplete text must not
    // replace the summary.
    services.anthropic.script("POST", AnthropicStandIn::message("Cut", "max_tokens"));
    click("Regenerate");
    EXPECT_TRUE(waitFor([&] { return !Widgets::texts(window).filter("The notes stayed as they were: ").isEmpty(); }));
    EXPECT_EQ(stored(note), regenerated);
    EXPECT_TRUE(Widgets::find(window, "Regenerate").isEnabled());

    open(add(sampleNote("Silent")));
    EXPECT_FALSE(Widgets::find(window, "Regenerate").isEnabled());
}

TEST_F(MeetingsTest, TryAgainRestartsAStoppedFinalTranscript)
{
    SavedNote note = planning();
    const auto& queue = state.finalTranscripts();
    Files::makeFolder(queue->folder(note.id));
    note.stage = TranscriptStage::failed;
    // The failure has two halves under one id: a job that stopped after 3 attempts and a note
    // whose stage is failed.
    queue->enqueue({.noteID = note.id, .language = "en", .createdAt = clock.now(), .attempts = 3, .stopped = true});
    open(add(note));
    EXPECT_TRUE(shows("The final transcript couldn't be made."));

    click("Try again");
    EXPECT_TRUE(waitFor([&] { return !shows("Try again"); }));
    EXPECT_FALSE(stored(note).canRetryFinal());
}

TEST_F(MeetingsTest, AClockTimeScrollsTheTranscriptAndMarkupStaysText)
{
    SavedNote note = sampleNote("<b>Bold</b> & co");
    // Line n starts at 10n + 0.5 s, so the 400 lines run from 0.5 s to 3990.5 s.
    for (int line = 0; line < 400; ++line)
        note.segments.push_back({MeetingSpeaker::me, line * 10s + 0.5s, QString("<i>Line %1</i>\nand on").arg(line)});
    const QString summary = "<a href='x'>See</a> [33:20] and [1:00:05]";
    note.summary = summary;
    add(note);
    open(DashboardSection::meetings);
    click(note.title);
    EXPECT_THAT(transcript().toPlainText(), HasText("<i>Line 0</i>"));
    type("Find in transcript", "line 12<");
    EXPECT_EQ(transcript().blockCount(), 1);

    Widgets::find(window, summary).setFocus();
    press(Qt::Key_Tab);
    press(Qt::Key_Return);
    EXPECT_EQ(transcript().timeAtTop(), 2000.5s);
    press(Qt::Key_Tab);
    press(Qt::Key_Return);
    EXPECT_EQ(transcript().timeAtTop(), 3600.5s);
    Widgets::savePicture(window, "meeting-link");
}

TEST_F(MeetingsTest, AMeetingIsCopiedAndDeletedOnlyAfterConfirmation)
{
    const SavedNote note = add(planning());
    open(note);
    click("Copy as Markdown");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), note.markdown());

    click("Delete meeting");
    click("Cancel");
    EXPECT_EQ(stored(note), note);
    click("Delete meeting");
    click("Delete");
    EXPECT_TRUE(comesToShow("No meetings yet"));
    EXPECT_TRUE(state.notes->isAbsent(note.id));
    Widgets::savePicture(window, "meetings-empty");
}

TEST_F(MeetingsTest, TheImportSheetOpensAgainAfterItsPageWasLeft)
{
    const auto sheetIsShown = [&] { return Widgets::shows(window, "Choose a file…"); };
    open(DashboardSection::meetings);
    click("Import episode");
    ASSERT_TRUE(waitFor(sheetIsShown));
    // As the status menu does, while the sheet is up.
    model.show(DashboardSection::home);
    // Leaving the page must also end the importing state; if it stayed set, the second click could
    // not open the sheet afresh.
    EXPECT_TRUE(waitFor([&] { return !model.importing(); }));

    click("Meetings");
    click("Import episode");
    EXPECT_TRUE(waitFor(sheetIsShown));
}

TEST_F(MeetingsTest, TheAssistantsCommandSurvivesTheShell)
{
    // The space, the quote and the $(...) would each change or split the path if the command were
    // not quoted properly.
    const QString folder = scratchPath("it's $(here)");
    qputenv("TOLVANE_DATA_DIR", folder.toUtf8());
    open(DashboardSection::meetings);
    click("Connect an assistant");
    click("Copy command");
    Widgets::savePicture(window, "assistant");

    QProcess shell;
    // printf puts each argument on a line of its own, so the output shows how the shell divided
    // the command without running it.
    shell.start("sh", {"-c", "printf '%s\\n' " + QGuiApplication::clipboard()->text()});
    ASSERT_TRUE(shell.waitForFinished());
    EXPECT_THAT(QString(shell.readAll()).split('\n'),
                AllOf(Contains("TOLVANE_DATA_DIR=" + folder), Contains(qApp->applicationDirPath() + "/tolvane-mcp")));
}

} // namespace
} // namespace tolvane
