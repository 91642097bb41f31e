/*
 * Filters three lists by one query, which is folded only once. The lists are the function's own
 * copies, so they are thinned in place and moved out, and a blank query empties all three.
 */
#include "TolvaneCore/History/DashboardSearch.h"

#include "TolvaneCore/History/SearchQuery.h"

namespace tolvane::DashboardSearch {

Results run(const QString& query, std::vector<SavedNote> notes, std::vector<HistoryEntry> history, QStringList words)
{
    const SearchQuery wanted(query);
    std::erase_if(notes, [&](const SavedNote& note) { return !wanted.occursIn(note); });
    std::erase_if(history, [&](const HistoryEntry& entry) { return !wanted.occursIn(entry.cleaned); });
    words.removeIf([&](const QString& word) { return !wanted.occursIn(word); });
    return {std::move(notes), std::move(history), std::move(words)};
}

} // namespace tolvane::DashboardSearch
