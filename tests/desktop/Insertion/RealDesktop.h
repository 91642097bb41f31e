#pragma once

#include "TolvaneCore/Insertion/TextInserter.h"
#include "TolvanePlatform/Desktop/SystemDesktop.h"
#include "support/Base/Testing.h"
#include "support/Desktop/PrivateDesktop.h"
#include "support/Targets/UserKeys.h"

namespace tolvane {

/// An inserter on a private desktop with a display and an accessibility bus.
class RealDesktop : public testing::Test {
    struct Started : PrivateDesktop {
        Started()
        {
            startDisplay();
            startAccessibility();
        }
    } m_services;

protected:
    InsertionResult insert(const QString& text) { return inserter.insert(text, desktop.workspace->frontApp()); }

    const UserKeys keys;
    const DesktopAccess desktop = connectToDesktop();
    TextInserter inserter{desktop};
};

} // namespace tolvane
