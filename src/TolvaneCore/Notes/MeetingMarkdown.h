#pragma once

#include "TolvaneCore/Notes/SavedNote.h"

namespace tolvane::MeetingMarkdown {

/// Reads back what `MeetingNotes::markdown` writes, as a meeting note without id or date. Text that fits nowhere else
/// ends up in the summary. Nothing when the first line is no title.
[[nodiscard]] std::optional<SavedNote> parse(const QString& markdown);

} // namespace tolvane::MeetingMarkdown
