/*
 * Checks the import of meetings kept as Markdown files into the note store. Parsing turns one file
 * into a note, taking the time from the file name where it holds one. A run goes through a folder,
 * saves what is new and records file names in a JSON list, so that later runs pass them over. The
 * tests run it repeatedly on the same folder, store and list, because most rules concern what a
 * second run does.
 */
#include "TolvaneCore/Notes/LegacyMeetingImport.h"

#include "TolvaneCore/Storage/JSONFile.h"
#include "TolvaneCore/Storage/TolvanePaths.h"
#include "TolvanePlatform/Base/Files.h"
#include "support/Base/Sandbox.h"
#include "support/Base/TestClock.h"
#include "support/Base/Testing.h"
#include "support/Notes/SampleNotes.h"

namespace tolvane {
namespace {

using enum MeetingSpeaker;

class LegacyImport : public testing::Test {
protected:
    // The heading repeats the file name, so the title of an imported note tells which file it came
    // from.
    void addFile(const QString& name) { Files::write(Files::join(folder, name), "# " + name.toUtf8()); }
    // `busy.md` is passed as a file to leave out of this run.
    int run() { return LegacyMeetingImport::run(folder, store, seen, {"busy.md"}, clock); }

    const QString folder = TolvanePaths::ensure(scratchPath("Meetings"));
    const QString seen = scratchPath("seen.json");
    NoteStore store{scratchPath("Notes")};
    TestClock clock;
};

TEST_F(LegacyImport, ReadsBackWhatAMeetingWrote)
{
    SavedNote written = sampleNote("Standup", 18, {{me, 5s, "Hello\nagain"}, {them, 9s, "Hi"}, {room, 70s, "Next"}});
    written.duration = 754s;
    // The summary contains the very heading that starts the transcript, so the parser must not cut
    // at the first one it meets.
    written.summary = "## Transcript\n- [x] Ana: call";

    const SavedNote note = LegacyMeetingImport::note(written.markdown(), "2025-03-14 09.05.00.md");
    ASSERT_EQ(note.tasks->size(), 1);
    // The Markdown carries no IDs, so those of the note and its tasks are taken over before
    // comparing. The creation time is expected from the file name, in local time.
    written.id = note.id;
    written.tasks = note.tasks;
    written.createdAt = QDateTime(QDate(2025, 3, 14), QTime(9, 5));
    EXPECT_EQ(note, written);
}

TEST_F(LegacyImport, LosesNoTextThatFitsNowhere)
{
    const SavedNote loose = LegacyMeetingImport::note(
        "# T\nPlan\n## Transcript\n- [ ] stray\n**Eu** [01:02:03]: Da\n[99:99]: odd", "x.md", clock);
    // The stray line comes before any spoken line, so it joins the summary together with its
    // heading, and it makes no task.
    EXPECT_EQ(loose.summary, "Plan\n\n## Transcript\n\n- [ ] stray");
    // 01:02:03 is 3600 + 120 + 3 = 3723 s. `[99:99]` is no valid time, so that line continues the
    // text before it. With no duration given, the start of the last line serves as one.
    EXPECT_EQ(loose.segments, (std::vector<MeetingSegment>{{me, 3723s, "Da\n[99:99]: odd"}}));
    EXPECT_EQ(loose.duration, 3723s);
    EXPECT_EQ(loose.tasks, std::vector<MeetingTask>());

    const SavedNote plain = LegacyMeetingImport::note("No title\n", "my.notes.md", clock);
    // The name holds no time, so the clock gives it, and only the last suffix is cut from the
    // title.
    EXPECT_EQ(plain,
              (SavedNote{.id = plain.id, .title = "my.notes", .createdAt = clock.now(), .summary = "No title\n"}));
}

TEST_F(LegacyImport, AMeetingsOwnCopyIsNotImportedBesideItsNote)
{
    // The meeting's note was stored, and then its copy could not be marked as seen.
    const QDateTime began = QDateTime(QDate(2025, 3, 14), QTime(9, 5, 0, 400)).toUTC();
    // The store keeps whole seconds, so 09:05:00.400 matches the copy named 09.05.00. The file
    // named one second later belongs to no note and is imported.
    ASSERT_TRUE(store.save({.id = QUuid::createUuid(), .title = "Renamed", .createdAt = began}));
    addFile("2025-03-14 09.05.00.md");
    addFile("2025-03-14 09.05.01.md");

    EXPECT_EQ(run(), 1);
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(store.all().size(), 2);
    // The copy that was recognised is listed too, though it added no note.
    EXPECT_EQ(JSONFile::load<std::set<QString>>(seen),
              (std::set<QString>{"2025-03-14 09.05.00.md", "2025-03-14 09.05.01.md"}));
}

TEST_F(LegacyImport, ImportsEachFileOnce)
{
    for (const char* name : {"a.md", "b.md", "c.md", "busy.md", "other.txt"})
        addFile(name);
    Files::write(Files::join(folder, "binary.md"), "\xff\xfe");
    LegacyMeetingImport::markSeen("b.md", seen);

    // Only `a.md` and `c.md` come in: `b.md` is marked as seen, `busy.md` is left out, `other.txt`
    // isn't Markdown and `binary.md` isn't valid UTF-8. The last three don't enter the seen list,
    // so a later run can still take up `busy.md`.
    EXPECT_EQ(run(), 2);
    EXPECT_EQ(run(), 0);
    EXPECT_THAT(titlesOf(store.all()), testing::UnorderedElementsAre("a.md", "c.md"));
    EXPECT_EQ(JSONFile::load<QStringList>(seen), (QStringList{"a.md", "b.md", "c.md"}));
}

TEST_F(LegacyImport, AnUnreadableSeenListStopsTheImportAndIsLeftAlone)
{
    addFile("a.md");
    // Cut-off JSON. Taking it for an empty list would import the whole folder again, and writing
    // it anew would lose the names it held.
    Files::write(seen, "[1");

    EXPECT_EQ(run(), 0);
    LegacyMeetingImport::markSeen("b.md", seen);
    EXPECT_EQ(Files::read(seen), "[1");
    EXPECT_TRUE(store.all().empty());
}

TEST_F(LegacyImport, ASeenListThatCannotBeWrittenKeepsNoNoteThatWouldComeInTwice)
{
    addFile("a.md");
    addFile("b.md");
    // Nothing makes the folder `gone`, so the list can't be written there.
    const QString unwritable = scratchPath("gone/seen.json");
    const auto runWith = [&](const QString& list) { return LegacyMeetingImport::run(folder, store, list, {}, clock); };

    // Notes kept without an entry in the list would be imported again by the next run, so this run
    // has to leave none behind.
    EXPECT_EQ(runWith(unwritable), 0);
    EXPECT_TRUE(store.all().empty());
    EXPECT_EQ(runWith(seen), 2);
    EXPECT_EQ(runWith(seen), 0);
    EXPECT_EQ(store.all().size(), 2);
}

} // namespace
} // namespace tolvane
