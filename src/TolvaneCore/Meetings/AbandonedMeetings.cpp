#include "TolvaneCore/Meetings/AbandonedMeetings.h"

#include "TolvanePlatform/Base/FileDates.h"
#include "TolvanePlatform/Base/Files.h"

#include <algorithm>

namespace tolvane::AbandonedMeetings {
namespace {

bool isUntouchedSince(const QString& folder, const QDateTime& cutoff)
{
    auto newest = FileDates::of(folder).modified;
    for (const QString& name : Files::namesEndingIn(folder, ""))
        newest = std::max(newest, FileDates::of(Files::join(folder, name)).modified);
    return newest && *newest < cutoff;
}

/// Returns whether the note can do without its folder now. One that may still be waiting for it cannot.
bool releaseNote(const QUuid& id, const FinalTranscriptServices& services)
{
    const auto note = services.store->note(id);
    if (!note)
        return services.store->isAbsent(id);
    if (note->stage != TranscriptStage::waiting)
        return true;
    if (const auto update = services.finalizer.giveUp(id);
        !update.isSaved() && update.kind != NoteUpdate::Kind::missing)
        return false;
    services.onChange(id);
    return true;
}

} // namespace

std::vector<QUuid> discard(MeetingFolders& folders, const FinalTranscriptServices& services,
                           const std::set<QUuid>& keeping, const QDateTime& now)
{
    const QDateTime cutoff = dateAfter(now, -FinalJob::lifetime);
    std::vector<QUuid> removed;
    for (const QUuid& id : folders.noteIDs()) {
        if (keeping.contains(id) || folders.hasJob(id) || !isUntouchedSince(folders.folder(id), cutoff))
            continue;
        if (const auto lock = folders.lock(id); lock && releaseNote(id, services) && folders.remove(id))
            removed.push_back(id);
    }
    return removed;
}

} // namespace tolvane::AbandonedMeetings
