#pragma once

#include "TolvaneCore/Notes/SavedNote.h"

#include <map>
#include <memory>
#include <stop_token>
#include <vector>

namespace tolvane {

/// Notes are large and never changed in memory, so lists, searches and pages share them.
using SharedNote = std::shared_ptr<const SavedNote>;
using SharedNotes = std::vector<SharedNote>;

/// Lists a notes folder again and again, reading only the files that changed since the last time.
class NoteCache {
public:
    explicit NoteCache(QString directory) : m_directory(std::move(directory)) {}

    /// The readable meetings and recordings, newest first.
    [[nodiscard]] SharedNotes list(const std::stop_token& stop);

private:
    struct File {
        /// Absent when the date cannot vouch for the contents.
        std::optional<QDateTime> modified;
        SharedNote note;
    };

    [[nodiscard]] File read(const QString& name) const;

    const QString m_directory;
    std::map<QString, File> m_files;
};

} // namespace tolvane
