/*
 * Holds back each real release of Space and passes it to the button only if no press follows
 * within `patience`. eventFilter() swallows a release and press that belong together, and letGo()
 * sends the release that stood alone.
 */
#include "Tolvane/Onboarding/HeldKey.h"

#include <QCoreApplication>

namespace tolvane {

HeldKey::HeldKey(QAbstractButton* button, Clock& clock) : QObject(button), m_button(button), m_release(clock)
{
    button->installEventFilter(this);
}

bool HeldKey::eventFilter(QObject* watched, QEvent* event)
{
    const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    // The release sent by letGo() comes through this filter too and must pass, or it would be held
    // back again without end.
    if (watched != m_button || !isKey || m_pending.get() == event)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->key() != Qt::Key_Space || key->isAutoRepeat())
        return false;

    if (event->type() == QEvent::KeyPress) {
        // The press of a repeat, after its release: the key is still held.
        if (m_release.isActive()) {
            m_release.stop();
            m_pending.reset();
            return true;
        }
        return false;
    }
    // Qt keeps the original event only for the time of this call, so a copy has to wait.
    m_pending.reset(event->clone());
    m_release.start(patience, [this] { letGo(); });
    return true;
}

void HeldKey::letGo()
{
    QCoreApplication::sendEvent(m_button, m_pending.get());
    m_pending.reset();
}

} // namespace tolvane
