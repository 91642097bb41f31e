#include "TolvaneCore/Diagnostics/KeyboardDiagnosticsQueue.h"

#include "TolvanePlatform/Base/Error.h"
#include "TolvanePlatform/Base/Files.h"

namespace tolvane {

void KeyboardDiagnosticsQueue::removeAll() const
{
    try {
        Files::remove(m_directory);
    } catch (const SystemError&) {
        // What stays is sent by nobody while reports are off.
    }
}

} // namespace tolvane
