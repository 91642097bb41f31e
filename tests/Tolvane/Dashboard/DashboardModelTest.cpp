/*
 * Checks how the dashboard model lists notes, publishes searches and handles a summary that cannot
 * be saved, then how list titles are shortened. The model tests change the store or the query,
 * wait for the background work and compare what the model holds or has published.
 */
#include "DashboardFixture.h"
#include "Tolvane/Dashboard/Model/NoteTexts.h"
#include "TolvaneCore/Text/Identifiers.h"
#include "TolvanePlatform/Base/Files.h"
#include "support/Base/FullDisk.h"
#include "support/Diagnostics/RecordedDiagnostics.h"

#include <QFile>

namespace tolvane {
namespace {

using namespace testing;
using DashboardModelTest = DashboardFixture;

QStringList titles(const SharedNotes& notes)
{
    QStringList list;
    for (const SharedNote& note : notes)
        list.append(note->title);
    return list;
}

TEST_F(DashboardModelTest, ListsReadableMeetingsNewestFirstAndFollowsTheStore)
{
    // Neither this digest nor the broken file below may show up in the list, which is to hold just
    // the two meetings.
    SavedNote digest = sampleNote("Digest", 20);
    digest.kind = SavedNote::Kind::digest;
    add(digest);
    const SavedNote older = add(sampleNote("Older", 1));
    add(sampleNote("Newer", 2));
    Files::write(Files::join(state.notes->directory(), "broken.json"), "{");
    // Changing a file's time needs it open, and `Append` opens it without cutting its content.
    QFile file(Files::join(state.notes->directory(), uuidText(older.id) + ".json"));
    ASSERT_TRUE(file.open(QIODevice::Append) &&
                file.setFileTime(QDateTime::currentDateTime().addDays(-1), QFile::FileModificationTime));
    reload();
    ASSERT_THAT(titles(model.notes()), ElementsAre("Newer", "Older"));

    const SharedNote readOnce = model.note(older.id);
    reload();
    // Compares the shared pointers, not the texts: a reload has to keep the object of a file that
    // did not change.
    EXPECT_EQ(model.note(older.id), readOnce);

    // Written straight to the store; the version change alone must bring the model up to date,
    // without a call to `reload`.
    state.notes->setTitle(older.id, "Other");
    state.bumpNotesVersion();
    EXPECT_TRUE(waitFor([&] { return titles(model.notes()) == QStringList{"Newer", "Other"}; }));
}

TEST_F(DashboardModelTest, OnlyTheLatestSearchPublishesAndItFollowsTheNotes)
{
    add(sampleNote("Studio"));
    add(sampleNote("Offer"));
    std::vector<QStringList> published;
    const QObject receiver;
    QObject::connect(&model, &DashboardModel::resultsChanged, &receiver,
                     [&] { published.push_back(titles(model.results().meetings)); });

    // Overtaken by "offer" before its results are in, so it must publish nothing.
    model.setQuery("studio");
    model.setQuery("offer");
    ASSERT_TRUE(waitFor([&] { return !model.awaitsResults(); }));
    // The query is still "offer", so the new note has to make the same search run again.
    add(sampleNote("Second offer", 20));
    ASSERT_TRUE(waitFor([&] { return !model.awaitsResults(); }));
    model.setQuery("studio");
    // A blank query publishes an empty result and overtakes the "studio" search before it.
    model.setQuery("  ");
    // Lets the overtaken search finish and its events be delivered, so a late result would show up
    // in `published`.
    stopBackgroundWork(30s);
    processEvents();

    EXPECT_THAT(published, ElementsAre(ElementsAre("Offer"), ElementsAre("Second offer", "Offer"), IsEmpty()));
}

TEST_F(DashboardModelTest, ARegeneratedSummaryThatCannotBeWrittenIsReportedUntilItsNoteIsDeleted)
{
    const RecordedDiagnostics diagnostics;
    const SavedNote note = add(planning());
    SavedNote regenerated = note;
    regenerated.summary = "New";
    // A failure for a note that does not exist must leave no entry, which the single-element check
    // below confirms.
    model.regenerationFailed(QUuid::createUuid(), "Nobody's");
    {
        const FullDisk full;
        model.saveRegenerated(regenerated);
        // Waits inside the scope, so that the save is tried while the disk is still full.
        reload();
    }
    EXPECT_THAT(model.regenerationFailures(),
                ElementsAre(Pair(note.id, "The notes stayed as they were: The new notes couldn't be saved.")));
    ASSERT_EQ(diagnostics.problems().size(), 1U);
    EXPECT_EQ(diagnostics.problems()[0].code.text(), "note.save_failed");
    // The failed write must leave the earlier note on disk as it was.
    EXPECT_EQ(stored(note), note);

    model.setSelected(note.id);
    // Deleting some other note must not clear the selection.
    model.remove(QUuid::createUuid());
    EXPECT_EQ(model.selected(), note.id);
    model.remove(note.id);
    // A summary that arrives after its note was deleted must neither bring the note back nor
    // report a failure.
    model.saveRegenerated(regenerated);
    reload();
    EXPECT_EQ(model.selected(), std::nullopt);
    EXPECT_THAT(model.regenerationFailures(), IsEmpty());
    EXPECT_THAT(model.notes(), IsEmpty());
}

TEST(NoteTexts, OnlyAMeetingsAutomaticTitleIsShortened)
{
    SavedNote note = sampleNote("Planning");
    EXPECT_EQ(listTitle(note), "Planning");
    // The title the recorder itself gives for this time is the one that is cut to "Meeting".
    note.title = MeetingRecorder::title(note.createdAt);
    EXPECT_EQ(listTitle(note), "Meeting");
    // The same title on a recording stays whole, so the kind decides as well as the text.
    note.kind = SavedNote::Kind::recording;
    EXPECT_EQ(listTitle(note), note.title);
}

} // namespace
} // namespace tolvane
