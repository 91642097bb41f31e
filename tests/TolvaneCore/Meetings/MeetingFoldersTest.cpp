/*
 * Checks the files that stand for a meeting on disk: a marker while it is not queued, a job once
 * it is, and the audio beside them. The fixture's job and marker share one ID and start, so both
 * land in the same folder. The tests cover the exact JSON, the listing order, the lock and the
 * order of deletion.
 */
#include "TolvaneCore/Meetings/MeetingFolders.h"

#include "TolvanePlatform/Base/Files.h"
#include "support/Base/Sandbox.h"
#include "support/Base/Testing.h"

#include <QFile>

#include <sys/inotify.h>

namespace tolvane {
namespace {

class MeetingFoldersTest : public testing::Test {
protected:
    [[nodiscard]] QString file(const QString& name) const { return Files::join(folders.folder(id), name); }

    MeetingFolders folders{scratchPath("PendingAudio")};
    // The ID and the start must stay declared before the job and the marker, which are initialised
    // from them.
    const QUuid id{"0a000000-0000-4000-8000-000000000000"};
    // The quarter second shows what each form keeps: the marker stores 86400.25, seconds since the
    // start of 2001, while the job drops the fraction.
    const QDateTime start = QDateTime(QDate(2001, 1, 2), QTime(0, 0, 0, 250), Qt::UTC);
    const FinalJob job{id, "ro", {FinalJob::Track::them(1.5s)}, start};
    const MeetingMarker marker{id, "Title", "ro", "general", start};
};

TEST_F(MeetingFoldersTest, WritesTheFormsThatOtherVersionsRead)
{
    folders.mark(marker);
    EXPECT_EQ(folders.unqueuedMarker(id), marker);
    EXPECT_EQ(Files::read(file("meeting.json")),
              R"({"language":"ro","noteID":"0A000000-0000-4000-8000-000000000000","startedAt":86400.25,)"
              R"("templateID":"general","title":"Title","tracks":[]})");

    folders.write(job);
    EXPECT_FALSE(folders.unqueuedMarker(id));
    EXPECT_EQ(Files::read(file("job.json")),
              R"({"attempts":0,"createdAt":"2001-01-02T00:00:00Z","language":"ro",)"
              R"("noteID":"0A000000-0000-4000-8000-000000000000",)"
              R"("tracks":[{"name":"them","offset":1.5,"speaker":"them","speakers":true}]})");
}

TEST_F(MeetingFoldersTest, ListsReadableJobsByAgeAndThenById)
{
    const QUuid sameSecond("fa000000-0000-4000-8000-000000000000");
    const QUuid older("fb000000-0000-4000-8000-000000000000");
    const QUuid damaged = QUuid::createUuid();
    EXPECT_TRUE(folders.pending().empty());
    // 100 ms earlier is still the same whole second in the job file, so the tie is settled by ID
    // and 0a comes before fa.
    for (const auto& each : {job, {sameSecond, "ro", {}, start.addMSecs(-100)}, {older, "ro", {}, start.addSecs(-1)}})
        folders.write(each);
    folders.write({damaged, "ro", {}, start});
    Files::write(folders.folder(damaged) + "/job.json", "{}");

    std::vector<QUuid> order;
    for (const auto& each : folders.pending())
        order.push_back(each.noteID);
    EXPECT_THAT(order, testing::ElementsAre(older, id, sameSecond));
}

TEST_F(MeetingFoldersTest, ALockKeepsEveryOtherOutUntilItEnds)
{
    // There is no folder to lock until the marker has been written.
    EXPECT_FALSE(folders.lock(id));
    folders.mark(marker);
    auto lock = folders.lock(id);
    EXPECT_FALSE(folders.lock(id));
    lock.value().release();
    // This lock is a temporary that ends with its statement, so the next line can take it again.
    EXPECT_TRUE(folders.lock(id));
    EXPECT_TRUE(folders.lock(id));
}

TEST_F(MeetingFoldersTest, RemovesTheMarkerThenTheJobBeforeAnyAudio)
{
    folders.write(job);
    folders.mark(marker);
    Files::write(file("a-0001.aac"), "");
    Files::write(file("them-0001.aac"), "");
    // The kernel queues one event for each deleted name, in order, so positions in the buffer show
    // the order of removal. Reading waits until after the removal because this descriptor blocks
    // while no event is queued.
    const FileDescriptor deletions(inotify_init1(IN_CLOEXEC));
    ASSERT_GE(inotify_add_watch(deletions.get(), QFile::encodeName(folders.folder(id)).constData(), IN_DELETE), 0);

    EXPECT_TRUE(folders.remove(id));
    QByteArray events(1024, '\0');
    events.truncate(static_cast<qsizetype>(deletions.read({events.data(), 1024})));
    EXPECT_LT(events.indexOf("meeting.json"), events.indexOf("job.json"));
    EXPECT_LT(events.indexOf("job.json"), events.indexOf(".aac"));
    EXPECT_TRUE(Files::isAbsent(folders.folder(id)));
}

} // namespace
} // namespace tolvane
