#pragma once

#include "Tolvane/Dictation/OverlayController.h"
#include "Tolvane/Shell/MacDiagnostics.h"
#include "Tolvane/Shell/QuitFlow.h"
#include "Tolvane/Shell/Windows.h"
#include "Tolvane/State/AppState.h"
#include "TolvanePlatform/Desktop/Input/DesktopAccess.h"
#include "TolvanePlatform/Desktop/TerminationRequests.h"

namespace tolvane {

class DictationController;
class StatusItem;
class StatusMenu;
class Updater;

/// Owns everything that lives as long as the program does, and joins it up.
class AppDelegate : public QObject {
public:
    AppDelegate();
    ~AppDelegate() override;

    /// Starts dictation and the tray icon or, in preview mode, shows one window and nothing else.
    void launch();

    /// The program was started again, with this command line.
    void reopen(const QStringList& arguments);

    /// The last call. The process may end right after it, with no destructor run.
    void willTerminate();

private:
    void startDictation();
    [[nodiscard]] DashboardActions dashboardActions();
    void createStatusItem();
    void applySettings();
    void checkSetup();
    void showOnboarding();
    /// Returns whether `arguments` asked for them.
    bool openRequestedSettings(const QStringList& arguments);
    void startUpdates();
    [[nodiscard]] bool isBusy();
    void recordLaunchTime();

    /// First, so that a signal during a slow start waits for the event loop.
    TerminationRequests m_terminationRequests;
    AppState m_state;
    MacDiagnostics m_diagnostics;
    OverlayController m_overlay{m_state};
    Windows m_windows{m_state};
    QuitFlow m_quitFlow{m_windows};

    // A preview has none of these.
    DesktopAccess m_desktop;
    std::unique_ptr<DictationController> m_controller;
    std::unique_ptr<StatusMenu> m_statusMenu;
    std::unique_ptr<StatusItem> m_statusItem;
    std::unique_ptr<Updater> m_updater;
};

} // namespace tolvane
