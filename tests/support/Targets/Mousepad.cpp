/*
 * Starts the editor and waits until the focused element of its process has a readable value; that
 * element then serves as the document.
 */
#include "support/Targets/Mousepad.h"

#include "TolvanePlatform/Desktop/AtSpi/AtSpiAccessibility.h"

namespace tolvane {

Mousepad::Mousepad() : TargetWindow("mousepad", {"--disable-server"}), m_accessibility(AtSpi::openAccessibility())
{
    await("show its document", [this] {
        m_document = m_accessibility->focusedElement(FrontApp{.pid = static_cast<qint32>(pid())});
        return m_document && m_document->value();
    });
}

} // namespace tolvane
