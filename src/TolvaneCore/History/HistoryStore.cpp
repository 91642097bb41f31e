/*
 * Keeps the history newest first by inserting at the front, so that cutting the list to `limit`
 * drops the entries added longest ago.
 */
#include "TolvaneCore/History/HistoryStore.h"

#include "TolvaneCore/Storage/TolvanePaths.h"

namespace tolvane {

QString HistoryStore::fileURL()
{
    return TolvanePaths::file("history.json");
}

void HistoryStore::add(const HistoryEntry& entry)
{
    m_items.change([&](std::vector<HistoryEntry>& items) {
        items.insert(items.begin(), entry);
        if (items.size() > limit)
            items.resize(limit);
    });
}

} // namespace tolvane
