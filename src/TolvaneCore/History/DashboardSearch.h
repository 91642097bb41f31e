#pragma once

#include "TolvaneCore/History/HistoryEntry.h"
#include "TolvaneCore/Notes/SavedNote.h"

namespace tolvane::DashboardSearch {

struct Results {
    std::vector<SavedNote> meetings;
    std::vector<HistoryEntry> dictations;
    QStringList words;

    bool operator==(const Results&) const = default;
};

/// Those of each list in which a `SearchQuery` finds `query`, in their order. Of a dictation, only the final text
/// counts.
[[nodiscard]] Results run(const QString& query, std::vector<SavedNote> notes, std::vector<HistoryEntry> history,
                          QStringList words);

} // namespace tolvane::DashboardSearch
