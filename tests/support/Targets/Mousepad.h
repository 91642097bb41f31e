#pragma once

#include "TolvanePlatform/Desktop/Input/Accessibility.h"
#include "support/Targets/TargetWindow.h"

namespace tolvane {

/// A real GTK editor with an empty document. The desktop's accessibility bus must be running.
class Mousepad : public TargetWindow {
public:
    Mousepad();

    [[nodiscard]] QString text() const { return m_document->value().value_or("<unreadable>"); }
    /// To read the selection or to edit as the user would.
    [[nodiscard]] AccessibleElement& document() const { return *m_document; }

private:
    std::shared_ptr<Accessibility> m_accessibility;
    std::shared_ptr<AccessibleElement> m_document;
};

} // namespace tolvane
