#pragma once

#include "TolvaneCore/Diagnostics/DiagnosticsController.h"
#include "TolvanePlatform/Base/Timer.h"

#include <QObject>

namespace tolvane {

/// The program's error reports: its configuration from "Info.json", the switch that follows the setting, and the
/// test reports that "-TolvaneDiagnosticsTest" asks for outside production builds. Used on the main thread.
class MacDiagnostics : public QObject {
public:
    MacDiagnostics();
    ~MacDiagnostics() override;

    [[nodiscard]] const std::optional<DiagnosticsConfig>& config() const { return m_config; }
    /// The state last applied; nothing before the first.
    [[nodiscard]] std::optional<bool> enabled() const { return m_enabled; }
    [[nodiscard]] DiagnosticsController& controller();

    /// Applies `sendErrorReports` when it differs from what was applied last, and always the first time: switching
    /// off then deletes what an earlier run left.
    void applySwitch(bool sendErrorReports);

    /// Stops watching and sending, and keeps the reports not sent yet for the next start.
    void willTerminate();

    /// Runs the test that `arguments` ask for 3 s later, if reports are being sent.
    void runLaunchTest(const QStringList& arguments);

    [[noreturn]] static void testCrash();
    static void testError();
    static void testHang();
    [[noreturn]] static void testException();

private:
    std::optional<DiagnosticsConfig> m_config;
    std::unique_ptr<DiagnosticsController> m_controller;
    std::optional<bool> m_enabled;
    Timer m_launchTest{Clock::system()};
};

} // namespace tolvane
