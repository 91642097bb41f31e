#include "DashboardFixture.h"
#include "Tolvane/Dashboard/Meetings/ImportEpisodeWindow.h"
#include "Tolvane/Design/Controls/Picker.h"
#include "TolvanePlatform/Base/Files.h"
#include "support/Base/Sandbox.h"
#include "support/Diagnostics/RecordedDiagnostics.h"
#include "support/Import/Recordings.h"
#include "support/Notes/McpClient.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QMimeData>

namespace tolvane {
namespace {

using namespace Recordings;
using Kind = EpisodeQueue::State::Kind;
using testing::Contains;
using testing::Each;
using testing::IsEmpty;
using testing::Not;

// Adds the import queue, a web server and recorded diagnostics to the dashboard fixture. The queue
// is the model's own, so imports started from the sheet and those added directly by a test appear
// in the same list.
class ImportTest : public DashboardFixture {
protected:
    ImportTest()
    {
        // The temporary folder lies inside the test's sandbox and must exist before TMPDIR points
        // to it. Work files then land where leftovers() looks, apart from files of other programs.
        Files::makeFolder(scratchPath("tmp"));
        qputenv("TMPDIR", scratchPath("tmp").toUtf8());
        // These answers fix the numbers checked later: two utterances give two segments with the
        // labels A and B, and one checkbox line gives one task.
        services.assemblyAI.setUtterances({{"A", 1s, "Bună ziua tuturor"}, {"B", 4s, "Salut Ana"}});
        services.anthropic.setAnswer("## Rezumat\nO discuție scurtă.\n## Tasks\n- [ ] Ana: trimite oferta");
    }

    EpisodeQueue& queue = model.episodes();
    HttpStandIn server;
    RecordedDiagnostics diagnostics;

    // This overload hides the fixture's add for notes, so a plain add in these tests means an
    // import. Template, length and language are fixed here; tests that care about those choices go
    // through the sheet.
    void add(const EpisodeQueue::Source& source, const QString& title = "Episode")
    {
        queue.add(source, title, SummaryTemplate::podcast(), SummaryLength::short_, "ro");
    }
    // The parsed link is used without a check, so the path must form a valid link. The path also
    // serves as the title, which is how a test can recognise the row.
    void addLink(const QString& path) { add(*EpisodeLink::parse(server.url(path).toString()), path); }

    [[nodiscard]] bool allEnd()
    {
        // Waits for the whole queue, not for one item, and the long limit covers tests that import
        // several recordings. Success means only that the work ended; whether it ended well is
        // read from the states.
        return waitFor([&] { return !queue.isBusy(); }, 180s);
    }

    [[nodiscard]] std::vector<EpisodeQueue::State> states() const
    {
        // A copy in queue order, so position 0 is the item added first and later progress does not
        // change a list already taken.
        std::vector<EpisodeQueue::State> states;
        for (const auto& item : queue.items())
            states.push_back(item.state);
        return states;
    }

    /// The imports' timed actions that were closed: result, screen and code.
    [[nodiscard]] std::vector<std::tuple<DiagnosticsResult, DiagnosticsScreen, QString>> imports() const
    {
        std::vector<std::tuple<DiagnosticsResult, DiagnosticsScreen, QString>> closed;
        for (const auto& action : diagnostics.actions()) {
            // An action still at noResponse has not been closed, so an import that is running or
            // was stopped for quitting does not appear here. The order of the recorded actions is
            // kept, which lets tests compare the whole list.
            if (action.action == DiagnosticsAction::importing && action.result != DiagnosticsResult::noResponse)
                closed.emplace_back(action.result, action.screen, action.code ? action.code->text() : QString());
        }
        return closed;
    }

    /// The ids that a picker of the sheet offers, and the one it shows.
    [[nodiscard]] std::pair<QStringList, QString> choices(const QString& name)
    {
        // The picker is looked up on each call, so the result reflects changes made while the
        // sheet is open. The ids come from the item data, not from the visible text: a picker
        // showing "English" yields "en".
        auto& picker = Widgets::find<Picker>(window, name);
        QStringList ids;
        for (int index = 0; index < picker.count(); ++index)
            ids.append(picker.itemData(index).toString());
        return {ids, picker.selection()};
    }

    /// What imports left in the temporary folder.
    [[nodiscard]] static QStringList leftovers() { return Files::list(scratchPath("tmp")); }
};

TEST_F(ImportTest, FilesAndLinksOfEveryKindBecomeNotesThatAnAssistantSees)
{
    const QString mp3 = made("Talk.mp3");
    const QString m4a = made("Interview.m4a");
    const QString wav = made("Memo.wav");
    const QString mp4 = made("Film.mp4", 3s, Picture::some);
    // Read before the import so that the bytes serve twice: as the body of the download and as the
    // reference for the check that the user's file was not altered.
    const QByteArray mp3Bytes = Files::read(mp3);
    server.script("GET /Download.mp3", {200, mp3Bytes, {{"Content-Type", "audio/mpeg"}}});
    const YouTubeToolStandIn tool(m4a);
    McpClient assistant;
    EXPECT_EQ(assistant.call("list_episodes"), "No episodes yet.");

    for (const QString& file : {mp3, m4a, wav, mp4})
        add(file);
    addLink("/Download.mp3");
    add(*EpisodeLink::parse("https://youtu.be/abc"));
    ASSERT_TRUE(allEnd());

    // Each would also accept an empty list; the count of notes that follows rules that out, with
    // four files, one download and one YouTube link making 6.
    EXPECT_THAT(states(), Each(testing::Field(&EpisodeQueue::State::kind, Kind::done)));
    const std::vector<SavedNote> notes = state.notes->all();
    ASSERT_EQ(notes.size(), 6u);
    QStringList titles;
    for (const SavedNote& note : notes) {
        titles.append(note.title);
        EXPECT_EQ(note.kind, SavedNote::Kind::recording);
        EXPECT_EQ(SpeakerNames::labels(note.segments), (QStringList{"A", "B"}));
        EXPECT_THAT(note.summary.value_or(""), HasText("O discuție scurtă."));
        EXPECT_EQ(note.tasks->size(), 1u);
        EXPECT_EQ(note.language, "ro");
    }
    // Notes are named after their source, not after the "Episode" passed to the queue: Talk.mp3
    // gives "Talk" and /Download.mp3 gives "Download". The order in which the store returns them
    // is left open.
    EXPECT_THAT(titles,
                testing::UnorderedElementsAre("Talk", "Interview", "Memo", "Film", "Download", "YouTube episode"));
    // With value(5) a shorter argument list yields an empty string and a failed check instead of
    // an access out of range.
    EXPECT_EQ(tool.arguments().value(5), "https://youtu.be/abc");

    // The user's own files are as they were, and nothing else is left.
    EXPECT_EQ(Files::read(mp3), mp3Bytes);
    for (const QString& file : {m4a, wav, mp4})
        EXPECT_TRUE(Files::exists(file));
    EXPECT_THAT(leftovers(), IsEmpty());

    const QString listed = assistant.call("list_episodes", {{"limit", 20}});
    for (const QString& title : titles)
        EXPECT_THAT(listed, HasText(title));
    // The model's list follows the store with a delay, so it is awaited rather than read at once.
    EXPECT_TRUE(waitFor([&] { return model.notes().size() == 6; }));
}

TEST_F(ImportTest, BadInputFailsWithItsReasonAndTheQueueGoesOn)
{
    // Lowered before anything is queued, so that the endless stream is cut off soon. In pieces of
    // 8192 bytes, 122 make 999,424 and the 123rd brings the total to 1,007,616, over the limit.
    queue.downloadLimit = 1'000'000;
    Files::write(scratchPath("secret.aac"), Files::read(made("secret.m4a")));
    server.script("GET /missing.mp3", Reply::error(404, "not found"));
    server.script("GET /page", {200, "<html>Hi</html>", {{"Content-Type", "text/html"}}});
    server.script("GET /endless",
                  {200, QByteArray(8192, 'a'), {{"Content-Type", "audio/mpeg"}}, Reply::Manner::streams});
    // A link may lead on to another web address but not to a file on this computer. The target is
    // a real recording, so the failure comes from the address and not from the content.
    server.script("GET /elsewhere.mp3", Reply::redirect(302, QUrl::fromLocalFile(made("local.mp3"))));
    // The playlist arrives under an audio name and names a local recording. It has to fail as an
    // unreadable format, which shows that its entry was not followed.
    server.script("GET /list.mp3", {200,
                                    "#EXTM3U\n#EXTINF:1,\n" + scratchPath("secret.aac").toUtf8() + "\n",
                                    {{"Content-Type", "audio/x-mpegurl"}}});

    // The order of adding is the order of the expected failures further down, so the two lists
    // must be changed together.
    for (const char* path : {"/missing.mp3", "/page", "/endless", "/elsewhere.mp3", "/list.mp3"})
        addLink(path);
    // A film with a picture but no sound has nothing to transcribe and gets the same message as
    // the HTML page.
    add(made("mute.mp4", 2s, Picture::some, Sound::none));
    // The length is 10,804 s, just over the limit of 10,800 s. Rounded to one decimal it reads as
    // "3.0 hours" in the message, although it is too long.
    add(quiet("long.mp3", 3h + 4s));
    // The good file comes last, so its success shows that none of the seven failures before it
    // stopped the queue.
    add(made("fine.wav"));
    ASSERT_TRUE(allEnd());

    // Fields not named here keep their defaults, so comparing whole states also checks that a
    // failed import points to no note.
    const auto failure = [](const QString& message) {
        return EpisodeQueue::State{.kind = Kind::failed, .message = message};
    };
    const std::vector<EpisodeQueue::State> expected{
        failure("This link couldn't be read. Try the file itself."),
        failure("This file doesn't look like audio or video we can read."),
        failure("This file is too large to import. Tolvane takes up to 3 hours of audio."),
        failure("This isn't a web address."),
        failure("This audio format can't be read. Try an MP3, M4A or WAV recording."),
        failure("This file doesn't look like audio or video we can read."),
        failure("This recording is 3.0 hours long. Tolvane takes up to 3 hours."),
    };
    const std::vector<EpisodeQueue::State> ended = states();
    EXPECT_EQ(std::vector(ended.begin(), ended.end() - 1), expected);
    EXPECT_EQ(ended.back().kind, Kind::done);
    EXPECT_THAT(leftovers(), IsEmpty());
    EXPECT_EQ(state.notes->all().size(), 1u);
}

TEST_F(ImportTest, AFailedSummaryKeepsTheTranscript)
{
    // The reply stands for every request, so a repeated attempt at the summary would meet the same
    // error.
    services.anthropic.script("POST /v1/messages", Reply::error(500, "overloaded"), HttpStandIn::always);
    add(made("talk.m4a"));
    ASSERT_TRUE(allEnd());
    const EpisodeQueue::State ended = states().at(0);
    // This end differs from a plain failure: the state still carries the id of a note, whose two
    // segments are kept while its summary stays unset.
    EXPECT_EQ(ended.kind, Kind::summaryFailed);
    EXPECT_FALSE(ended.message.isEmpty());
    const SavedNote note = state.notes->note(ended.note).value();
    EXPECT_EQ(note.segments.size(), 2u);
    EXPECT_EQ(note.summary, std::nullopt);

    // The import itself succeeded; the summary's failure is reported on its own.
    EXPECT_EQ(imports(), (std::vector{std::tuple(DiagnosticsResult::ok, DiagnosticsScreen::importing, QString())}));
    const std::vector<DiagnosticsEvent::Problem> problems = diagnostics.problems();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].code.text(), "llm.http 500");
    EXPECT_EQ(problems[0].screen, DiagnosticsScreen::importing);
}

TEST_F(ImportTest, WithoutAWayToTranscribeNothingIsFetched)
{
    // No session was saved either, so turning off the user's own keys leaves no way to transcribe.
    state.editSettings([](TolvaneSettings& settings) { settings.useOwnKeys = false; });
    addLink("/Download.mp3");
    add(made("talk.m4a"));
    ASSERT_TRUE(allEnd());
    const EpisodeQueue::State noKey{.kind = Kind::failed,
                                    .message = "Sign in, or add your AssemblyAI key, to import recordings."};
    EXPECT_EQ(states(), (std::vector{noKey, noKey}));
    // The link's path was never scripted, and no request may arrive at all: the key is checked
    // before anything is downloaded.
    EXPECT_THAT(server.requests(), IsEmpty());

    state.editSettings([](TolvaneSettings& settings) { settings.useOwnKeys = true; });
    // The retry works on the existing item, which keeps its place at position 1. The local file is
    // chosen because it needs no reply from the server.
    queue.retry(queue.items().at(1).id);
    ASSERT_TRUE(allEnd());
    EXPECT_EQ(states().at(1).kind, Kind::done);
    queue.remove(queue.items().at(0).id);
    EXPECT_EQ(queue.items().size(), 1u);

    // Each attempt is reported once, a retry on the dashboard; removing an ended item reports nothing more.
    const auto noKeyAction =
        std::tuple(DiagnosticsResult::failed, DiagnosticsScreen::importing, QString("episode.no_key"));
    EXPECT_EQ(imports(), (std::vector{noKeyAction, noKeyAction,
                                      std::tuple(DiagnosticsResult::ok, DiagnosticsScreen::dashboard, QString())}));
}

TEST_F(ImportTest, QuittingDropsWhatWaitsAndStopsWhatRuns)
{
    // The stalled reply keeps the first item running while the other two wait behind it.
    server.script("GET /slow.mp3", Reply::stall());
    addLink("/slow.mp3");
    add(made("second.m4a"));
    add(made("third.m4a"));
    // Only a request that has reached the server proves that the first item runs. Stopping earlier
    // could find it still waiting, and it would then be dropped like the others.
    ASSERT_TRUE(waitFor([&] { return !server.requests("GET /slow.mp3").empty(); }));

    bool stopped = false;
    queue.stopForQuit([&] { stopped = true; });
    // Waiting items leave the list before stopForQuit returns. The running one stays until it has
    // stopped, and the callback reports that moment later.
    EXPECT_EQ(queue.items().size(), 1u);
    ASSERT_TRUE(waitFor([&] { return stopped; }));
    EXPECT_EQ(states().at(0), (EpisodeQueue::State{.kind = Kind::failed, .message = "Stopped."}));
    EXPECT_FALSE(queue.isBusy());
    EXPECT_THAT(leftovers(), IsEmpty());
    // An import stopped by quitting is neither a success nor a failure to report, although its row
    // says it failed.
    EXPECT_THAT(imports(), IsEmpty());
    server.release();

    // With nothing left to stop, the callback runs inside the call itself, so no wait is needed
    // before the check.
    bool idle = false;
    queue.stopForQuit([&] { idle = true; });
    EXPECT_TRUE(idle);
}

TEST_F(ImportTest, QuittingWaitsNoLongerThanItsLimit)
{
    // A transcription job that was given up is seen to its end at the service, which takes its time.
    services.assemblyAI.holdJobs(true);
    add(made("talk.m4a"));
    // Both conditions are needed: the state alone could change before the job exists at the
    // service, and then there would be nothing for the quit to wait for.
    ASSERT_TRUE(
        waitFor([&] { return states().at(0).kind == Kind::transcribing && !services.assemblyAI.jobs().isEmpty(); }));

    bool stopped = false;
    queue.stopForQuit([&] { stopped = true; });
    // One second short of the limit, and pending events are handled first, so a callback that came
    // too early would be noticed.
    clock.advance(EpisodeQueue::quitPatience - 1s);
    processEvents();
    EXPECT_FALSE(stopped);
    clock.advance(1s);
    EXPECT_TRUE(waitFor([&] { return stopped; }));
    // The program is about to end, so the work files must not wait for the import to notice.
    EXPECT_THAT(leftovers(), IsEmpty());

    // Letting the job finish afterwards must not revive the import: it ends as stopped and leaves
    // no new work files.
    services.assemblyAI.holdJobs(false);
    EXPECT_TRUE(waitFor([&] { return !queue.isBusy(); }));
    EXPECT_EQ(states().at(0).message, "Stopped.");
    EXPECT_THAT(leftovers(), IsEmpty());
}

TEST_F(ImportTest, TheSheetQueuesALinkAndTheRowShowsItsProgress)
{
    // Developer mode brings the link field and the key change into the sheet.
    state.editSettings([](TolvaneSettings& settings) { settings.developerMode = true; });
    // Two replies for one path are used in turn: the first request stalls, and the retry receives
    // the file.
    server.script("GET /Weekly.mp3", Reply::stall());
    server.script("GET /Weekly.mp3", {200, Files::read(made("Weekly.mp3")), {{"Content-Type", "audio/mpeg"}}});
    open(DashboardSection::meetings);
    click("Import episode");
    ASSERT_TRUE(comesToShow("Choose a file…"));
    EXPECT_TRUE(shows("Change key"));
    EXPECT_EQ(Widgets::find<QLineEdit>(window, "Link").placeholderText(), "Link to audio");
    EXPECT_THAT(Widgets::unnamedControls(window), IsEmpty());

    // A rejected link leaves the sheet open with its message, so the next attempt can be typed
    // straight away.
    type("Link", "   ");
    click("Import");
    EXPECT_TRUE(shows("This isn't a link."));
    type("Link", "https://youtu.be/abc");
    click("Import");
    EXPECT_TRUE(shows("YouTube links need yt-dlp on this computer."));
    Widgets::pick(window, "Length", "Detailed");
    type("Link", server.url("/Weekly.mp3").toString());
    Widgets::savePicture(window, "import-sheet");
    click("Import");
    // The sheet closes as soon as the item is queued; from here the row in the list shows the
    // progress.
    EXPECT_FALSE(model.importing());
    ASSERT_TRUE(comesToShow("Getting the file…"));
    // The changed length travels with the item, while the untouched template picker gives the
    // podcast template.
    EXPECT_EQ(queue.items().at(0).length, SummaryLength::detailed);
    EXPECT_EQ(queue.items().at(0).summaryTemplate.id, "podcast");
    Widgets::savePicture(window, "import-rows");

    // The stalled request is then answered with a 404, and the next one with the file. Only a request that has
    // arrived can be released.
    ASSERT_TRUE(waitFor([&] { return !server.requests("GET /Weekly.mp3").empty(); }));
    server.release();
    ASSERT_TRUE(comesToShow("This link couldn't be read. Try the file itself."));
    click("Retry");
    ASSERT_TRUE(comesToShow("Open"));
    EXPECT_TRUE(shows("Imported"));
    // A retry is started from the row, so the item now counts for the dashboard and no longer for
    // the import screen.
    EXPECT_EQ(queue.items().at(0).screen, DiagnosticsScreen::dashboard);
    click("Open");
    EXPECT_EQ(model.selected(), queue.items().at(0).state.note);
}

TEST_F(ImportTest, TheSheetsChoicesHoldForOneImportAndALostTemplateGivesTheDefault)
{
    // The short path matches any link used here. The imports fail quickly, which is enough, since
    // only the choices stored in the queue are checked.
    server.script("GET /", Reply::error(404, "not found"), HttpStandIn::always);
    // The choices are made while the sheet is open and before the link is sent. An ASSERT in this
    // lambda ends only the lambda, so the test itself would go on to the checks after it.
    const auto importFromSheet = [&](const std::function<void()>& choose) {
        click("Import episode");
        ASSERT_TRUE(comesToShow("Choose a file…"));
        choose();
        type("Link", server.url("/a.mp3").toString());
        click("Import");
        ASSERT_TRUE(waitFor([&] { return !queue.isBusy(); }));
    };
    const auto languages = [&] { return choices("Language"); };
    state.editSettings([](TolvaneSettings& settings) {
        settings.developerMode = true;
        settings.languageCodes = {"auto"};
    });
    const SummaryTemplate custom = state.templates->duplicate(SummaryTemplate::podcast(), "Weekly show");
    open(DashboardSection::meetings);

    importFromSheet([&] {
        // "auto" names no language to offer, so the picker falls back to English alone.
        EXPECT_EQ(languages(), std::pair(QStringList{"en"}, QString("en")));
        Widgets::pick(window, "Template", "Weekly show");
        // The template is removed after it was picked and without telling the model, so the sheet
        // still holds its id. Importing must then use the default template.
        state.templates->remove(custom.id);
    });
    EXPECT_EQ(queue.items().at(0).summaryTemplate.id, state.templates->defaultTemplate().id);
    EXPECT_EQ(queue.items().at(0).language, "en");

    state.editSettings([](TolvaneSettings& settings) {
        // Regions are cut off, "auto" and the blank entry are dropped, and repeats are merged:
        // "ro-RO" and "ro" become one "ro", "en-US" becomes "en". The first one left is
        // preselected.
        settings.languageCodes = {"ro-RO", "auto", "", "en-US", "ro"};
    });
    importFromSheet([&] {
        EXPECT_EQ(languages(), std::pair(QStringList{"ro", "en"}, QString("ro")));
        Widgets::pick(window, "Language", "English");
    });
    EXPECT_EQ(queue.items().at(1).language, "en");
    // Picking English applied to that import alone; the settings keep their order, so the next
    // sheet starts with "ro" again.
    EXPECT_EQ(state.settings().languageCodes.value(0), "ro-RO");
    importFromSheet([&] { EXPECT_EQ(languages().second, "ro"); });
    EXPECT_EQ(queue.items().at(2).language, "ro");
}

TEST_F(ImportTest, TheSheetsPickersFollowTemplatesAndLanguagesChangedWhileItIsOpen)
{
    server.script("GET /", Reply::error(404, "not found"), HttpStandIn::always);
    state.editSettings([](TolvaneSettings& settings) {
        settings.developerMode = true;
        settings.languageCodes = {"en-US"};
    });
    open(DashboardSection::meetings);
    click("Import episode");
    ASSERT_TRUE(comesToShow("Choose a file…"));
    EXPECT_EQ(choices("Language"), std::pair(QStringList{"en"}, QString("en")));

    const SummaryTemplate custom = state.templates->duplicate(SummaryTemplate::podcast(), "Weekly show");
    // The template store was changed directly, so the model's signal is sent by hand to make the
    // open sheet read it again. The languages need no such step, because the sheet follows the
    // settings.
    Q_EMIT model.templatesChanged();
    state.editSettings([](TolvaneSettings& settings) { settings.languageCodes = {"ro-RO", "en-US"}; });
    EXPECT_THAT(choices("Template").first, Contains(custom.id));
    // A new template joins the list without taking over the selection, whereas the untouched
    // language moves from "en" to "ro", now first in the settings.
    EXPECT_EQ(choices("Template").second, SummaryTemplate::podcast().id);
    EXPECT_EQ(choices("Language"), std::pair(QStringList{"ro", "en"}, QString("ro")));

    Widgets::pick(window, "Template", "Weekly show");
    state.templates->remove(custom.id);
    Q_EMIT model.templatesChanged();
    EXPECT_THAT(choices("Template").first, Not(Contains(custom.id)));
    type("Link", server.url("/a.mp3").toString());
    click("Import");
    ASSERT_EQ(queue.items().size(), 1u);
    // The picked template vanished while the sheet was open, so the import takes the default one.
    EXPECT_EQ(queue.items().at(0).summaryTemplate.id, state.templates->defaultTemplate().id);
    EXPECT_EQ(queue.items().at(0).language, "ro");
    // Lets the import end before the fixture and its server are destroyed.
    ASSERT_TRUE(allEnd());
}

TEST_F(ImportTest, ARowOffersNoNoteThatWasDeletedWhileItsSummaryWasWritten)
{
    services.anthropic.script("POST /v1/messages", Reply::stall());
    add(made("talk.m4a"));
    open(DashboardSection::meetings);
    // Once the summary is requested the transcript has already been saved, so there is a note to
    // delete.
    ASSERT_TRUE(waitFor([&] { return !services.anthropic.requests("POST /v1/messages").empty(); }));
    const std::vector<SavedNote> saved = state.notes->all();
    ASSERT_EQ(saved.size(), 1u);
    model.remove(saved[0].id);
    // The deletion must be carried out before the summary is released; otherwise the late answer
    // would still find the note.
    model.flush();
    services.anthropic.release();
    ASSERT_TRUE(allEnd());

    // The item ends as done and keeps the id of the deleted note. The row therefore has to ask
    // whether the note exists before it offers to open it.
    EXPECT_EQ(states().at(0), (EpisodeQueue::State{.kind = Kind::done, .note = saved[0].id}));
    ASSERT_TRUE(comesToShow("Imported"));
    reload();
    EXPECT_FALSE(shows("Open"));
    EXPECT_TRUE(state.notes->all().empty()) << "the summary brings no deleted note back";
}

TEST_F(ImportTest, AFailedRowCanBeRemoved)
{
    server.script("GET /gone.mp3", Reply::error(404, "not found"));
    addLink("/gone.mp3");
    open(DashboardSection::meetings);
    ASSERT_TRUE(comesToShow("This link couldn't be read. Try the file itself."));
    Widgets::savePicture(window, "import-failed");
    click("Remove");
    EXPECT_TRUE(queue.items().empty());
    EXPECT_FALSE(shows("/gone.mp3"));
}

TEST_F(ImportTest, TheSheetAsksForAKeyWhereThereIsNoWayToTranscribe)
{
    open(DashboardSection::meetings);
    click("Import episode");
    ASSERT_TRUE(comesToShow("Choose a file…"));
    // Outside developer mode only files are taken, and the stored key is not offered for change.
    EXPECT_FALSE(shows("Link"));
    EXPECT_FALSE(shows("Change key"));
    EXPECT_FALSE(shows("AssemblyAI key"));
    // Changed while the sheet is open, so the sheet must follow the settings without being opened
    // again.
    state.editSettings([](TolvaneSettings& settings) { settings.useOwnKeys = false; });
    EXPECT_TRUE(comesToShow("Sign in, or add your AssemblyAI key, to import recordings."));
    EXPECT_FALSE(Widgets::find(window, "Choose a file…").isEnabled());

    bool removed = false;
    // Removing the key happens in the background. The callback is awaited so that own keys are
    // switched on again only once the key is gone.
    state.changeKeys([](const KeychainKeyStore& keys) { return keys.set(std::nullopt, APIKeyName::assemblyAI); },
                     &window, [&](bool) { removed = true; });
    ASSERT_TRUE(waitFor([&] { return removed; }));
    state.editSettings([](TolvaneSettings& settings) {
        settings.useOwnKeys = true;
        settings.developerMode = true;
    });
    ASSERT_TRUE(comesToShow("AssemblyAI key"));
    EXPECT_FALSE(shows("Change key"));
    type("AssemblyAI key", "   ");
    EXPECT_FALSE(Widgets::find(window, "Save key").isEnabled());
    // The spaces around the key are cut off before it is stored, as the comparison with the
    // keychain shows.
    type("AssemblyAI key", QString(" ") + AssemblyAIStandIn::key + " ");
    Widgets::savePicture(window, "import-key");
    click("Save key");
    ASSERT_TRUE(comesToShow("Change key"));
    EXPECT_FALSE(shows("AssemblyAI key"));
    EXPECT_TRUE(Widgets::find(window, "Choose a file…").isEnabled());
    EXPECT_EQ(state.keychain->key(APIKeyName::assemblyAI), AssemblyAIStandIn::key);
    click("Change key");
    EXPECT_TRUE(shows("AssemblyAI key"));
    // The stored key stays valid while a new one is being typed, so files can still be chosen.
    EXPECT_TRUE(Widgets::find(window, "Choose a file…").isEnabled());
}

TEST_F(ImportTest, ADropQueuesOnlyItsFirstFileAndOnlyWhereItCanBeTranscribed)
{
    const QString first = made("First.m4a");
    QMimeData dropped;
    dropped.setUrls({QUrl::fromLocalFile(first), QUrl::fromLocalFile(made("Second.m4a"))});
    // Sends the events in the order a real drag has. A refused enter ends the attempt, because no
    // drop would follow it.
    const auto drop = [&] {
        QWidget& sheet = Widgets::find(window, "Import episode", ImportEpisodeWindow::staticMetaObject);
        QDragEnterEvent entering({10, 10}, Qt::CopyAction, &dropped, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&sheet, &entering);
        if (!entering.isAccepted())
            return false;
        QDropEvent dropping({10, 10}, Qt::CopyAction, &dropped, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&sheet, &dropping);
        return dropping.isAccepted();
    };
    open(DashboardSection::meetings);
    click("Import episode");
    state.editSettings([](TolvaneSettings& settings) { settings.useOwnKeys = false; });
    // The sheet was opened while transcription was possible, so the refusal shows that the setting
    // is checked at the time of the drag.
    EXPECT_FALSE(drop());
    EXPECT_TRUE(queue.items().empty());

    state.editSettings([](TolvaneSettings& settings) { settings.useOwnKeys = true; });
    EXPECT_TRUE(drop());
    ASSERT_EQ(queue.items().size(), 1u);
    EXPECT_EQ(queue.items().at(0).source, EpisodeQueue::Source(first));
    // The title is the file name without its extension. The second file is ignored, and the
    // accepted drop closes the sheet.
    EXPECT_EQ(queue.items().at(0).title, "First");
    EXPECT_FALSE(model.importing());
    ASSERT_TRUE(allEnd());
}

} // namespace
} // namespace tolvane
