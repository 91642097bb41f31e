#pragma once

#include "TolvaneCore/Notes/NoteStore.h"
#include "TolvanePlatform/Base/Clock.h"

#include <set>

/// Makes notes of the Markdown meeting files that have none. The seen list names the files that have had their note,
/// so that none gets a second one, not even after the user deleted the first.
///
/// A file named for the time at which a stored meeting began is that meeting's own copy, and gets no second note
/// either. While that list exists but cannot be read, nothing is imported and the list is left as it is. When it
/// cannot be written, the import stops and keeps no note that the list does not name.
namespace tolvane::LegacyMeetingImport {

/// Where the application keeps the seen list.
[[nodiscard]] QString seenFileURL();

/// Returns how many notes it made. The files named in `skipping` are left for another time.
int run(const QString& folder, NoteStore& store, const QString& seen, const std::set<QString>& skipping = {},
        Clock& clock = Clock::system());

void markSeen(const QString& fileName, const QString& seen);

/// A new note, not yet stored. It dates from the time in the file's name, or else from now.
[[nodiscard]] SavedNote note(const QString& markdown, const QString& fileName, Clock& clock = Clock::system());

} // namespace tolvane::LegacyMeetingImport
