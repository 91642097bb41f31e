/*
 * Looks up and activates the application in the background; `then` ignores the result, so it runs
 * even if there was no application to bring back or the attempt failed.
 */
#include "Tolvane/Shell/LastExternalApp.h"

#include "TolvanePlatform/Base/Background.h"

namespace tolvane {

void bringBackLastExternal(std::shared_ptr<Workspace> workspace, QObject* receiver, std::function<void()> then)
{
    const auto bringBack = [workspace = std::move(workspace)](const std::stop_token&) {
        if (const auto app = workspace->lastExternal(); app && workspace->responds(*app))
            workspace->activate(*app);
    };
    runInBackground(receiver, bringBack, [then = std::move(then)](const Result<void>&) { then(); });
}

} // namespace tolvane
