#pragma once

#include "support/Targets/TargetWindow.h"

namespace tolvane {

/// A real terminal that records all that is typed into it. One at a time.
class Xterm : public TargetWindow {
public:
    Xterm();

    /// Control characters are in it too: Ctrl+C is "\x03".
    [[nodiscard]] QString received() const;
};

} // namespace tolvane
