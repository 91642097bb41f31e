#pragma once

#include "TolvaneCore/Diagnostics/ActionTimer.h"
#include "TolvaneCore/Dictation/DictationRun.h"
#include "TolvanePlatform/Desktop/Input/FrontApp.h"

#include <future>

namespace tolvane {

enum class TakeKind { pushToTalk, handsFree, command };

/// One recording, and what was on the screen when it began.
struct Take {
    TakeKind kind = TakeKind::pushToTalk;
    std::shared_ptr<DictationRun> run;
    std::optional<FrontApp> targetApp;
    /// For a command: the selected text, which is read while the user speaks.
    std::shared_future<std::optional<QString>> selection;
    /// The timed action that the user is waiting on: first the start, then the finish.
    DiagnosticsActionToken action;
};

} // namespace tolvane
