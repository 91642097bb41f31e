#pragma once

#include "Tolvane/Dictation/TakeSound.h"
#include "TolvaneCore/Diagnostics/ActionTimer.h"
#include "TolvanePlatform/Desktop/Input/FrontApp.h"

#include <future>

namespace tolvane {

enum class TakeKind { pushToTalk, handsFree, command };

/// One recording, and what was on the screen when it began.
struct Take {
    TakeKind kind = TakeKind::pushToTalk;
    /// Null while the keys are not yet known, since the services need them; the sound waits for it meanwhile.
    std::shared_ptr<DictationRun> run;
    std::shared_ptr<TakeSound> sound = std::make_shared<TakeSound>();
    std::optional<FrontApp> targetApp;
    /// For a command: the selected text, which is read while the user speaks.
    std::shared_future<std::optional<QString>> selection;
    /// The timed action that the user is waiting on: first the start, then the finish.
    DiagnosticsActionToken action;
};

} // namespace tolvane
