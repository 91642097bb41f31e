#pragma once

#include "TolvaneCore/Meetings/FinalTranscriptServices.h"
#include "TolvaneCore/Meetings/MeetingFolders.h"

#include <set>

/// The sweep of meeting folders that never got a job. Jobs are given up by the pass instead.
namespace tolvane::AbandonedMeetings {

/// Removes those that nothing has touched for a job's lifetime, and returns their notes.
std::vector<QUuid> discard(MeetingFolders& folders, const FinalTranscriptServices& services,
                           const std::set<QUuid>& keeping, const QDateTime& now);

} // namespace tolvane::AbandonedMeetings
