#pragma once

#include "TolvaneCore/Notes/MeetingNotes.h"

#include <optional>

/// The Markdown copy of a meeting, for people to read. The import of older meetings reads its name and text back.
namespace tolvane::MeetingFile {

/// What a meeting is called until the user renames it, such as "Meeting · Mar 5, 2025, 2:05 PM".
[[nodiscard]] QString title(const QDateTime& startedAt);

/// Where the files are kept. It is not created.
[[nodiscard]] QString folder();
[[nodiscard]] QString fileURL(const QDateTime& startedAt);

/// Replaces the meeting's file and returns its path; nothing after a failure, which is logged.
std::optional<QString> write(const MeetingNotes& notes);

} // namespace tolvane::MeetingFile
