#include "Tolvane/Shell/StatusItem.h"

#include "Tolvane/State/AppState.h"
#include "TolvaneCore/Storage/Log.h"
#include "TolvanePlatform/Base/Localized.h"
#include "TolvanePlatform/Desktop/Notifications.h"

#include <QCursor>
#include <QMenu>

namespace tolvane {
namespace {

/// At login the desktop's panel may start after us.
constexpr Seconds trayPatience = 5s;

void warnUnlessInTray()
{
    if (QSystemTrayIcon::isSystemTrayAvailable())
        return;
    Log::app.info("This desktop has no tray");
    Notifications::show(localized("Tolvane is running"),
                        localized("This desktop has no tray for its icon. Start Tolvane again to open its window, "
                                  "and press Ctrl+Q there to quit."));
}

/// A tooltip that looks like HTML is shown as HTML, and a message may quote a service or the user.
QString plainTip(QString text)
{
    return text.replace(u'<', u'‹').replace(u'>', u'›');
}

} // namespace

StatusItem::StatusItem(const AppState& state, QMenu& menu) : m_state(state)
{
    updateIcon();
    m_trayIcon.setContextMenu(&menu);
    m_trayIcon.show();

    // Queued, so that drawing never stands between a key and its take.
    connect(&state, &AppState::statusChanged, this, &StatusItem::updateIcon, Qt::QueuedConnection);
    connect(&state, &AppState::displayChanged, this, &StatusItem::updateIcon, Qt::QueuedConnection);
    connect(&m_trayIcon, &QSystemTrayIcon::activated, &menu, [&menu](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            menu.popup(QCursor::pos());
    });
    state.clock.callAfter(trayPatience, this, warnUnlessInTray);
}

void StatusItem::updateIcon()
{
    const TolvaneStatus& status = m_state.status();
    const MenubarMark mark = MenubarMark::of(status, m_state.isCommandMode());
    if (std::exchange(m_mark, mark) != mark)
        m_trayIcon.setIcon(mark.icon());

    const QString tip = status.message.isEmpty() ? "Tolvane" : plainTip(status.message);
    if (tip != m_trayIcon.toolTip())
        m_trayIcon.setToolTip(tip);
}

} // namespace tolvane
