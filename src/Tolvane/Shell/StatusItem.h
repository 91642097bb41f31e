#pragma once

#include "Tolvane/Shell/MenubarMark.h"

#include <QSystemTrayIcon>

#include <optional>

namespace tolvane {

class AppState;

/// The icon in the tray, which follows the status and opens `menu`. Where no tray appears, the user is told so.
class StatusItem : public QObject {
public:
    StatusItem(const AppState& state, QMenu& menu);

private:
    void updateIcon();

    const AppState& m_state;
    QSystemTrayIcon m_trayIcon;
    std::optional<MenubarMark> m_mark;
};

} // namespace tolvane
