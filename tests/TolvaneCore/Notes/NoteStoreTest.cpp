/*
 * Checks the store that keeps each note as a JSON file named after its ID. Changes such as a new
 * title read the stored note, alter it and write it back, and return a `NoteUpdate` with the
 * outcome and, where there is one, the note. The tests read and write the files directly as well,
 * to pin down the format and to see what the store does with files that it can't read.
 */
#include "TolvaneCore/Notes/NoteStore.h"

#include "TolvaneCore/Text/Identifiers.h"
#include "TolvanePlatform/Base/Files.h"
#include "TolvanePlatform/Base/Parallel.h"
#include "support/Base/FullDisk.h"
#include "support/Base/Sandbox.h"
#include "support/Base/Testing.h"
#include "support/Notes/SampleNotes.h"

namespace tolvane {
namespace {

using enum NoteUpdate::Kind;

class NoteStoreTest : public testing::Test {
protected:
    const QString folder = scratchPath("data/Notes");
    NoteStore store{folder};
    SavedNote note = sampleNote("Call");
    // Built from `folder` and `note`, so it has to be declared after both.
    const QString file = Files::join(folder, uuidText(note.id) + ".json");
};

TEST_F(NoteStoreTest, KeepsTheFileFormatThatBothProgramsRelyOn)
{
    // Sets the optional fields as well, so that renaming or dropping one of these keys shows up as
    // a difference.
    const QByteArray stored = R"({
        "id": "0A1B2C3D-0000-4000-8000-00000000000F", "kind": "recording", "title": "Ședință",
        "createdAt": "2025-06-18T12:00:00Z", "duration": 61.5, "summary": "S", "templateID": "sales", "length": "short",
        "segments": [{"speaker": "room", "start": 1.25, "text": "a", "label": "A"}], "speakerNames": {"A": "Ana"},
        "tasks": [{"id": "0A1B2C3D-0000-4000-8000-000000000001", "owner": "", "text": "t", "done": true}],
        "language": "ro", "stage": "failed", "stageMessage": "m",
        "echo": [{"original": {"speaker": "me", "start": 2, "text": "b"}}]})";
    ASSERT_TRUE(store.save(Json::fromBytes<SavedNote>(stored)));
    // Both sides are parsed first, so spacing and the order of keys don't matter, but names,
    // values and the capitals in the file name do.
    EXPECT_EQ(Json::parse(Files::read(folder + "/0A1B2C3D-0000-4000-8000-00000000000F.json")), Json::parse(stored));

    store.save(note);
    // Optional fields without a value are left out, not written as null.
    EXPECT_EQ(Json::parse(Files::read(file)).toObject().keys(),
              (QStringList{"createdAt", "duration", "id", "kind", "segments", "title"}));

    // Null reads as absent, and what a later version adds is dropped when this one writes the note again.
    QJsonObject later = Json::parse(Files::read(file)).toObject();
    later.insert("summary", QJsonValue::Null);
    later.insert("pinned", true);
    Files::write(file, Json::serialize(later));
    // The title is the one the note already has, yet the note is written again, which is what
    // drops `pinned`.
    EXPECT_EQ(store.setTitle(note.id, "Call"), (NoteUpdate{saved, note}));
    EXPECT_FALSE(Json::parse(Files::read(file)).toObject().contains("pinned"));

    // Only whole seconds are kept.
    note.createdAt = note.createdAt.addMSecs(500);
    store.save(note);
    // Half a second was added above, and it is cut off, not rounded up.
    EXPECT_EQ(store.note(note.id)->createdAt, note.createdAt.addMSecs(-500));
}

TEST_F(NoteStoreTest, ListsReadableJsonFilesNewestFirst)
{
    EXPECT_TRUE(store.all().empty());
    // Listing must not create the folder.
    EXPECT_TRUE(Files::isAbsent(folder));

    store.save(note);
    store.save(sampleNote("Old", 1));
    // A file is listed whatever its name, if it ends in lower-case `.json`. `shouting.JSON` holds
    // the same note as "Call" and would otherwise list it twice, and `broken.json` is skipped
    // without hiding the others.
    Files::write(folder + "/renamed.json", Json::toBytes(sampleNote("New", 30)));
    Files::write(folder + "/shouting.JSON", Json::toBytes(note));
    Files::write(folder + "/broken.json", "[");
    EXPECT_EQ(titlesOf(store.all()), (QStringList{"New", "Call", "Old"}));
}

TEST_F(NoteStoreTest, TellsADeletedNoteFromAnUnreadableOneAndWritesNeither)
{
    store.save(note);
    store.remove(note.id);
    // A late change must not bring a deleted note back, which the next line confirms.
    EXPECT_EQ(store.setTitle(note.id, "New"), NoteUpdate{missing});
    EXPECT_TRUE(store.isAbsent(note.id));

    // Still valid JSON, but with a kind that the store doesn't know. The note counts as unreadable
    // and its bytes stay as they are, since writing it could lose what this program doesn't
    // understand.
    const QByteArray unknownKind = Json::toBytes(note).replace("meeting", "lecture");
    Files::write(file, unknownKind);
    EXPECT_EQ(store.setTitle(note.id, "New"), NoteUpdate{unreadable});
    EXPECT_FALSE(store.isAbsent(note.id));
    EXPECT_EQ(Files::read(file), unknownKind);
}

TEST_F(NoteStoreTest, AFailedWriteReturnsTheChangeAndKeepsTheFile)
{
    store.save(note);
    const NoteUpdate update = [&] {
        // Lasts only until the lambda returns, so the checks below run with a working disk.
        const FullDisk full;
        return store.setTitle(note.id, "New");
    }();
    ASSERT_EQ(update.kind, notSaved);
    // The caller gets the note with the new title and so doesn't lose the change, while the file
    // still holds the old one.
    EXPECT_EQ(update.note->title, "New");
    EXPECT_EQ(store.note(note.id), note);
}

TEST_F(NoteStoreTest, RenamesFromManyThreadsAllLastAndBlankNamesGoAway)
{
    store.save(note);
    // Each rename reads and writes the whole note. If two of them overlapped, the later write
    // would drop the other's name, and fewer than three would remain.
    forEachInParallel(3, 3, {}, [&](std::size_t index, const std::stop_token&) {
        store.renameSpeaker(note.id, QString::number(index), " Ana\n");
    });
    EXPECT_EQ(store.note(note.id)->speakerNames, (SpeakerNames::Map{{"0", "Ana"}, {"1", "Ana"}, {"2", "Ana"}}));

    for (const char* label : {"0", "1", "2"})
        store.renameSpeaker(note.id, label, "  ");
    // Removing the last name also removes the map, so the note equals the one that never had
    // names.
    EXPECT_EQ(store.note(note.id), note);
}

TEST_F(NoteStoreTest, ARegeneratedSummaryKeepsEditsMadeMeanwhile)
{
    note.tasks = MeetingTask::parse("- [ ] Ana: call");
    store.save(note);
    // Copied before the edits below, as a summary that takes a while to write starts from an older
    // state of the note.
    SavedNote regenerated = note;
    regenerated.summary = "New";
    regenerated.templateID = "sales";
    regenerated.length = SummaryLength::detailed;
    regenerated.tasks = MeetingTask::parse("- [ ] Ana: call");

    store.setTitle(note.id, "Renamed");
    store.setTaskDone(note.id, note.tasks->front().id, true);

    // Summary, template and length come from the new version, the title from the stored note. The
    // task matches by its content, so the stored one stays, with its ID and its tick.
    SavedNote expected = regenerated;
    expected.title = "Renamed";
    expected.tasks = note.tasks;
    expected.tasks->front().done = true;
    EXPECT_EQ(store.applyRegenerated(regenerated), (NoteUpdate{saved, expected}));
    EXPECT_EQ(store.note(note.id), expected);
}

} // namespace
} // namespace tolvane
