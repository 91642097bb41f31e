#pragma once

#include "TolvanePlatform/Desktop/Input/Workspace.h"

#include <QObject>

#include <functional>
#include <memory>

namespace tolvane {

/// Brings the last application but ours back to the front, unless it has stopped responding, and then calls `then`
/// on the main thread if `receiver` still lives. Telling a frozen application takes a while, and the main thread
/// does not wait for it.
void bringBackLastExternal(std::shared_ptr<Workspace> workspace, QObject* receiver, std::function<void()> then);

} // namespace tolvane
