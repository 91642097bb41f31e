#pragma once

#include "TolvaneCore/Notes/SavedNote.h"

namespace tolvane {

/// A meeting that still has its automatic title is just "Meeting", since lists show the date beside it.
[[nodiscard]] QString listTitle(const SavedNote& note);

/// When it was, how long it took and how many voices were told apart.
[[nodiscard]] QString listCaption(const SavedNote& note);

} // namespace tolvane
