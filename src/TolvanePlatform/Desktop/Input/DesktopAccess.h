#pragma once

#include "TolvanePlatform/Desktop/Input/Accessibility.h"
#include "TolvanePlatform/Desktop/Input/Keyboard.h"
#include "TolvanePlatform/Desktop/Input/Pasteboard.h"
#include "TolvanePlatform/Desktop/Input/Workspace.h"

#include <memory>

namespace tolvane {

/// Our ways into other applications. None is null: where the desktop lacks one, its calls answer "no".
struct DesktopAccess {
    std::shared_ptr<Keyboard> keyboard;
    std::shared_ptr<Workspace> workspace;
    std::shared_ptr<Accessibility> accessibility;
    std::shared_ptr<Pasteboard> clipboard;
    std::shared_ptr<Pasteboard> primarySelection;
};

} // namespace tolvane
