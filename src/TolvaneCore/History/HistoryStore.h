#pragma once

#include "TolvaneCore/History/HistoryEntry.h"
#include "TolvaneCore/History/WriteBehind.h"

#include <vector>

namespace tolvane {

/// The latest dictations and commands. Any thread may call it, and only `clear`, `flush` and destruction wait for the
/// disk.
class HistoryStore {
public:
    static constexpr std::size_t limit = 200;

    [[nodiscard]] static QString fileURL();

    /// Without a path the history lives in memory only.
    explicit HistoryStore(std::optional<QString> path = std::nullopt) : m_items(std::move(path)) {}

    /// Newest first.
    [[nodiscard]] std::vector<HistoryEntry> entries() const { return m_items.value(); }

    void add(const HistoryEntry& entry);
    /// False when the file could not be emptied. The entries are kept then, since the next start would bring them back.
    bool clear() { return m_items.clear(); }

    void flush() { m_items.flush(); }
    /// Hears, on the writing thread, whether each write reached the disk.
    void onWritten(std::function<void(bool saved)> listener) { m_items.onWritten(std::move(listener)); }

private:
    WriteBehind<std::vector<HistoryEntry>> m_items;
};

} // namespace tolvane
