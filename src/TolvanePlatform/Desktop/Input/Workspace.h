#pragma once

#include "TolvanePlatform/Desktop/Input/FrontApp.h"

namespace tolvane {

/// The windows of other applications. For any thread; only `responds` waits for an application.
class Workspace {
public:
    virtual ~Workspace() = default;

    [[nodiscard]] virtual std::optional<FrontApp> frontApp() = 0;

    /// The last application but ours that came to the front, without its window's title.
    [[nodiscard]] virtual std::optional<FrontApp> lastExternal() = 0;

    /// Asks for the application's window to be brought to the front. Does nothing when it is gone.
    virtual void activate(const FrontApp& app) = 0;

    /// Waits briefly for the application to catch up with the keys sent to it, and returns false if it is frozen.
    /// One that offers no way to tell is taken to respond.
    [[nodiscard]] virtual bool responds(const FrontApp& app) = 0;
};

} // namespace tolvane
