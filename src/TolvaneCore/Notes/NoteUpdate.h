#pragma once

#include "TolvaneCore/Notes/SavedNote.h"

namespace tolvane {

/// How a change to a stored note went.
struct NoteUpdate {
    enum class Kind {
        saved,
        notSaved,   ///< The write failed, and the file is as it was.
        missing,    ///< There is no such file: the note was deleted, or never saved.
        unreadable, ///< A file is, or may be, there but could not be read. The note must not be taken for deleted.
    };

    Kind kind = Kind::missing;
    /// The changed note, for `saved` and `notSaved`.
    std::optional<SavedNote> note;

    [[nodiscard]] bool isSaved() const { return kind == Kind::saved; }

    bool operator==(const NoteUpdate&) const = default;
};

} // namespace tolvane
