#pragma once

#include "TolvaneCore/Notes/NoteUpdate.h"

#include <functional>
#include <mutex>

namespace tolvane {

/// A folder with one JSON file for each note, named after its id. There is no cache and nothing throws. Any thread
/// may call it; between processes, atomic replacement is the only guarantee. A file that cannot be read is left alone.
class NoteStore {
public:
    /// The folder that the application writes and the notes server reads.
    [[nodiscard]] static QString defaultDirectory();

    /// Touches nothing: the first save creates the folder.
    explicit NoteStore(QString directory) : m_directory(std::move(directory)) {}

    [[nodiscard]] const QString& directory() const { return m_directory; }

    /// Every readable note, newest first.
    [[nodiscard]] std::vector<SavedNote> all() const;
    /// Those that pass `keep`, which runs on several threads at once and must not call the store.
    [[nodiscard]] std::vector<SavedNote> matching(const std::function<bool(const SavedNote&)>& keep) const;
    /// The note in the file named after `id`; nothing when that is absent or cannot be read.
    [[nodiscard]] std::optional<SavedNote> note(const QUuid& id) const;
    /// Whether the note's file is known not to exist. False for one that merely cannot be read.
    [[nodiscard]] bool isAbsent(const QUuid& id) const;

    bool save(const SavedNote& note);
    void remove(const QUuid& id);

    /// Reads, changes and writes one note with nothing in between. `change` must not call the store.
    NoteUpdate update(const QUuid& id, const std::function<void(SavedNote&)>& change);

    /// A blank name takes the speaker's name away.
    NoteUpdate renameSpeaker(const QUuid& id, const QString& label, const QString& name);
    NoteUpdate setTitle(const QUuid& id, const QString& title);
    NoteUpdate setTaskDone(const QUuid& id, const QUuid& task, bool done);
    /// Takes over the summary, with its template, length and tasks. All else stays as it is stored.
    NoteUpdate applyRegenerated(const SavedNote& regenerated);

private:
    [[nodiscard]] QString path(const QUuid& id) const;

    const QString m_directory;
    mutable std::mutex m_mutex;
};

} // namespace tolvane
