#pragma once

#include "TolvaneCore/Meetings/FinalJob.h"
#include "TolvaneCore/Meetings/MeetingLock.h"
#include "TolvaneCore/Meetings/MeetingMarker.h"
#include "TolvaneCore/Meetings/TrackResult.h"

#include <functional>
#include <mutex>

namespace tolvane {

/// The folders in which meetings wait for their final transcript, one for each note. Beside the audio, a folder holds
/// the recovery marker, the job and the results of finished tracks.
///
/// A file that cannot be read counts as absent, and is left as it is, except that a job is kept aside when a new one
/// replaces it. Any thread may use this.
class MeetingFolders {
public:
    explicit MeetingFolders(QString root) : m_root(std::move(root)) {}

    [[nodiscard]] QString folder(const QUuid& noteID) const;
    /// The notes that have a folder.
    [[nodiscard]] std::vector<QUuid> noteIDs() const;
    /// Nothing when the folder is in use or does not exist.
    [[nodiscard]] std::optional<MeetingLock> lock(const QUuid& noteID) const;
    /// Removes the folder with all it holds. Returns whether it is gone.
    bool remove(const QUuid& noteID);

    /// These two create the folder, and throw when they cannot write.
    void write(const FinalJob& job);
    void mark(const MeetingMarker& marker);

    /// True for a job that cannot be read, too.
    [[nodiscard]] bool hasJob(const QUuid& noteID) const;
    /// All jobs, oldest first.
    [[nodiscard]] std::vector<FinalJob> pending() const;
    /// Changes the job as it is stored now, if there is one. A failed write loses only the change.
    void updateJob(const QUuid& noteID, const std::function<void(FinalJob&)>& change);

    /// The marker of a meeting that has no job yet, or only one that cannot be read.
    [[nodiscard]] std::optional<MeetingMarker> unqueuedMarker(const QUuid& noteID) const;

    [[nodiscard]] std::optional<TrackResult> result(const QUuid& noteID, const QString& track) const;
    /// A result that cannot be written only means that its track may be transcribed again.
    void keep(const TrackResult& result, const QUuid& noteID, const QString& track);

private:
    [[nodiscard]] QString jobFile(const QUuid& noteID) const;
    [[nodiscard]] QString markerFile(const QUuid& noteID) const;
    [[nodiscard]] QString resultFile(const QUuid& noteID, const QString& track) const;

    const QString m_root;
    /// Held while a job file changes.
    std::mutex m_mutex;
};

} // namespace tolvane
