#pragma once

#include "Tolvane/Dictation/Typist.h"
#include "TolvaneCore/History/HistoryEntry.h"

namespace tolvane {

class AppState;

/// Counts a delivered take in the activity and keeps `entry`, whose identifier, date and application it fills in.
/// It does nothing while the history is switched off, and keeps no text that was meant for a password field.
void recordInHistory(AppState& state, HistoryEntry entry, const Delivery& delivery);

} // namespace tolvane
