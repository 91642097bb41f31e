#include "Tolvane/Dictation/TakeHistory.h"

#include "Tolvane/State/AppState.h"
#include "TolvaneCore/Text/WordCount.h"

namespace tolvane {

void recordInHistory(AppState& state, HistoryEntry entry, const Delivery& delivery)
{
    if (!state.settings().historyEnabled)
        return;

    entry.id = QUuid::createUuid();
    entry.date = state.clock.now();
    if (delivery.app) {
        entry.appBundleID = delivery.app->bundleID;
        entry.appName = delivery.app->name;
    }
    if (delivery.result.reason != InsertionReason::secureInput)
        state.history->add(entry);
    state.activity->record(Text::wordCount(entry.cleaned), entry.date);
    state.bumpHistoryVersion();
}

} // namespace tolvane
