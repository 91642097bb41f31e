#pragma once

#include "TolvaneCore/Notes/SavedNote.h"

namespace tolvane::TranscriptStatusText {

/// What to say under a note about its transcript, if anything.
[[nodiscard]] std::optional<QString> line(const SavedNote& note);

} // namespace tolvane::TranscriptStatusText
