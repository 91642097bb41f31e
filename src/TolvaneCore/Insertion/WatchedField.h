#pragma once

#include "TolvanePlatform/Desktop/Input/Accessibility.h"

namespace tolvane {

/// The control that text went into, kept to see later what the user made of it.
struct WatchedField {
    std::shared_ptr<AccessibleElement> element;

    /// Up to `radius` characters on either side of the caret; nothing when the control can no longer be read.
    /// Waits for the application, so not for the main thread.
    [[nodiscard]] std::optional<QString> currentText(qsizetype radius) const;

    bool operator==(const WatchedField&) const = default;
};

} // namespace tolvane
