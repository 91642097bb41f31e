#pragma once

#include "TolvaneCore/Notes/NoteStore.h"

#include <memory>

namespace tolvane {

/// A read-only view of the meetings and imported recordings, newest first. Dictation digests are never part of it.
/// Every call reads the disk afresh, so it sees what the application has saved meanwhile.
class EpisodeLibrary {
public:
    explicit EpisodeLibrary(std::shared_ptr<const NoteStore> store) : m_store(std::move(store)) {}

    [[nodiscard]] std::vector<SavedNote> episodes(qint64 limit) const;
    /// `id` is the hyphenated form, in either letter case.
    [[nodiscard]] std::optional<SavedNote> episode(const QString& id) const;
    [[nodiscard]] std::vector<SavedNote> search(const QString& query) const;

private:
    std::shared_ptr<const NoteStore> m_store;
};

} // namespace tolvane
