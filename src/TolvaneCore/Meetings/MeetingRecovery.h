#pragma once

#include "TolvaneCore/Meetings/MeetingFolders.h"
#include "TolvaneCore/Notes/NoteStore.h"

#include <set>

namespace tolvane {

/// Where the meetings' Markdown files are, and the file that lists those which already have a note.
struct MarkdownCopies {
    QString folder;
    QString seen;
};

/// Rebuilds the note and the job of meetings whose folder has a marker and no job: the program died while they were
/// being recorded or saved. It can itself be cut off and run again, and every meeting still ends as one note.
class MeetingRecovery {
public:
    MeetingRecovery(MeetingFolders& folders, NoteStore& store, std::optional<MarkdownCopies> markdown);

    /// Returns the notes that got a job. Folders that are in use are left alone.
    std::vector<QUuid> recoverAll(const std::set<QUuid>& keeping);

private:
    [[nodiscard]] bool recover(const MeetingMarker& marker);
    [[nodiscard]] std::optional<SavedNote> rebuildNote(const MeetingMarker& marker) const;
    [[nodiscard]] std::optional<QString> markdownPath(const MeetingMarker& marker) const;
    void markMarkdownSeen(const MeetingMarker& marker) const;
    void markNoteSaved(MeetingMarker marker);
    [[nodiscard]] bool queue(const FinalJob& job);

    MeetingFolders& m_folders;
    NoteStore& m_store;
    const std::optional<MarkdownCopies> m_markdown;
};

} // namespace tolvane
