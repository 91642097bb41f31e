/*
 * Maps each note's id to a folder of its own and to the job, marker and track results inside it.
 * Reading a record turns a missing, unreadable or malformed file into an empty result, so callers
 * need no error handling there. Writing differs by what is at stake: `write` and `mark` throw,
 * while `updateJob` and `keep` let a failure pass. The mutex covers changes to job files made
 * through this object; `lock` is a separate matter and claims a whole folder.
 */
#include "TolvaneCore/Meetings/MeetingFolders.h"

#include "TolvaneCore/Storage/JSONFile.h"
#include "TolvaneCore/Text/Identifiers.h"
#include "TolvanePlatform/Base/Files.h"
#include "TolvanePlatform/Base/Localized.h"

#include <algorithm>

namespace tolvane {
namespace {

constexpr const char* jobFileName = "job.json";

QStringList entries(const QString& folder)
{
    return Files::namesEndingIn(folder, "");
}

// Catches errors of reading and of decoding alike, provided they are `PlatformError`; other
// exceptions pass through.
template <class Record>
std::optional<Record> tryRead(const QString& path)
{
    try {
        return Json::fromBytes<Record>(Files::read(path));
    } catch (const PlatformError&) {
        return std::nullopt;
    }
}

template <class Record>
bool tryWrite(const Record& record, const QString& path)
{
    try {
        Files::write(path, Json::toBytes(record));
        return true;
    } catch (const PlatformError&) {
        return false;
    }
}

} // namespace

QString MeetingFolders::folder(const QUuid& noteID) const
{
    return Files::join(m_root, uuidText(noteID));
}

std::vector<QUuid> MeetingFolders::noteIDs() const
{
    std::vector<QUuid> ids;
    for (const QString& name : entries(m_root)) {
        // A name that is not an id is skipped, so stray files in the root do no harm here.
        if (const auto id = parseUuid(name))
            ids.push_back(*id);
    }
    return ids;
}

std::optional<MeetingLock> MeetingFolders::lock(const QUuid& noteID) const
{
    return MeetingLock::acquire(folder(noteID));
}

bool MeetingFolders::remove(const QUuid& noteID)
{
    // A removal may be cut short, and what is left of the audio must then never be taken for the whole meeting.
    // The marker goes before the job, because recovery makes a new job from a marker that has none.
    try {
        for (const QString& file : {markerFile(noteID), jobFile(noteID)}) {
            // Keeps the deletion out of the middle of `updateJob`, which could otherwise write
            // back the job it had just read.
            const std::scoped_lock lock(m_mutex);
            Files::remove(file);
            // Syncing after each deletion makes the order hold on disk as well: the marker's
            // removal is recorded before the job's begins.
            Files::syncFolder(folder(noteID));
        }
        Files::remove(folder(noteID));
        return true;
    } catch (const SystemError&) {
        return false;
    }
}

void MeetingFolders::write(const FinalJob& job)
{
    const std::scoped_lock lock(m_mutex);
    Files::makeFolder(folder(job.noteID));
    // `save` reports failure by its result, which is turned into an exception so that no caller
    // takes the job for queued.
    if (!JSONFile::save(job, jobFile(job.noteID), Json::Layout::compact))
        throw PlatformError(PlatformError::Domain::system, 0, localized("The meeting's job couldn't be saved."));
}

void MeetingFolders::mark(const MeetingMarker& marker)
{
    Files::makeFolder(folder(marker.noteID));
    Files::write(markerFile(marker.noteID), Json::toBytes(marker));
}

bool MeetingFolders::hasJob(const QUuid& noteID) const
{
    return !Files::isAbsent(jobFile(noteID));
}

std::vector<FinalJob> MeetingFolders::pending() const
{
    std::vector<FinalJob> jobs;
    for (const QString& name : entries(m_root)) {
        // Goes by the job file alone: unlike in `noteIDs`, the folder's name need not be an id,
        // and a folder without a readable job is passed over.
        if (auto job = tryRead<FinalJob>(Files::join(Files::join(m_root, name), jobFileName)))
            jobs.push_back(std::move(*job));
    }
    std::ranges::stable_sort(jobs, [](const FinalJob& left, const FinalJob& right) {
        if (left.createdAt != right.createdAt)
            return left.createdAt < right.createdAt;
        // Jobs created at the same moment are ordered by the text of their ids, so the result does
        // not depend on how the folders are listed.
        return uuidText(left.noteID) < uuidText(right.noteID);
    });
    return jobs;
}

void MeetingFolders::updateJob(const QUuid& noteID, const std::function<void(FinalJob&)>& change)
{
    const std::scoped_lock lock(m_mutex);
    // Reading, changing and writing happen under one lock, so two changes made at once cannot undo
    // each other. `change` runs with the mutex held and must not call back into `write`,
    // `updateJob` or `remove`.
    if (auto job = tryRead<FinalJob>(jobFile(noteID))) {
        change(*job);
        tryWrite(*job, jobFile(noteID));
    }
}

std::optional<MeetingMarker> MeetingFolders::unqueuedMarker(const QUuid& noteID) const
{
    // A damaged job must not keep the meeting from its final transcript: the marker queues it again, and the
    // damaged file is kept aside when the new job is written.
    if (JSONFile::load<FinalJob>(jobFile(noteID)))
        return std::nullopt;
    const auto marker = tryRead<MeetingMarker>(markerFile(noteID));
    // A marker that names another note than its folder does is ignored, or recovery would rebuild
    // one meeting from the folder of another.
    return marker && marker->noteID == noteID ? marker : std::nullopt;
}

std::optional<TrackResult> MeetingFolders::result(const QUuid& noteID, const QString& track) const
{
    return tryRead<TrackResult>(resultFile(noteID, track));
}

void MeetingFolders::keep(const TrackResult& result, const QUuid& noteID, const QString& track)
{
    tryWrite(result, resultFile(noteID, track));
}

QString MeetingFolders::jobFile(const QUuid& noteID) const
{
    return Files::join(folder(noteID), jobFileName);
}

QString MeetingFolders::markerFile(const QUuid& noteID) const
{
    return Files::join(folder(noteID), "meeting.json");
}

QString MeetingFolders::resultFile(const QUuid& noteID, const QString& track) const
{
    return Files::join(folder(noteID), track + ".transcript.json");
}

} // namespace tolvane
