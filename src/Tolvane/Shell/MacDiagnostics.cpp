/*
 * Connects the error reports to the program's start, settings and exit. The configuration is read
 * once at construction, while the controller is built on first use and then kept. `applySwitch`
 * has to come before `runLaunchTest`, which does nothing unless the controller is already running.
 */
#include "Tolvane/Shell/MacDiagnostics.h"

#include "TolvaneCore/Diagnostics/DiagnosticsTestKind.h"
#include "TolvaneCore/Storage/AppInfo.h"
#include "TolvaneCore/Storage/TolvanePaths.h"
#include "TolvanePlatform/Base/Files.h"
#include "TolvaneSentry/SentryDiagnostics.h"

#include <stdexcept>
#include <thread>

namespace tolvane {
namespace {

constexpr Seconds testDelay = 3s;
/// Longer than the reporter's threshold for a hang.
constexpr Seconds testHangLength = 8s;
const char* const testMessage = "Tolvane diagnostics test";

/// What an inconsistency that nobody caught looks like.
class InternalInconsistencyException : public std::logic_error {
public:
    InternalInconsistencyException() : std::logic_error(testMessage) {}
};

} // namespace

MacDiagnostics::MacDiagnostics() : m_config(DiagnosticsConfig::fromInfo(loadAppInfo(), "tolvane-mac")) {}

MacDiagnostics::~MacDiagnostics() = default;

DiagnosticsController& MacDiagnostics::controller()
{
    if (!m_controller)
        m_controller = std::make_unique<DiagnosticsController>(
            m_config, std::make_shared<SentryDiagnostics>(Files::parent(TolvanePaths::programDirectory())),
            Diagnostics::shared(), KeyboardDiagnosticsQueue(TolvanePaths::file("diagnostics-queue")),
            DiagnosticsController::defaultCacheDirectory());
    return *m_controller;
}

void MacDiagnostics::applySwitch(bool sendErrorReports)
{
    // `m_enabled` starts empty, and an empty optional equals neither true nor false, so the first
    // call always gets through. Later calls with the same value stop here, which matters because
    // every change of settings leads to one.
    if (m_enabled == sendErrorReports)
        return;
    m_enabled = sendErrorReports;
    controller().apply(sendErrorReports);
}

// Checks the member instead of calling `controller()`, which would build a controller just to stop
// it.
void MacDiagnostics::willTerminate()
{
    // Without its event loop the program would look hung to the reporter.
    if (m_controller)
        m_controller->stopForExit();
}

void MacDiagnostics::runLaunchTest(const QStringList& arguments)
{
    // The configuration is tested first because its environment is read below.
    if (!m_config || !controller().isRunning())
        return;
    const auto kind = parseDiagnosticsTestKind(arguments, m_config->environment);
    if (!kind)
        return;
    // The kind is copied into the callback, which runs after this method has returned.
    m_launchTest.start(testDelay, [kind = *kind] {
        switch (kind) {
        // No `return` is needed here or after `testException`: neither comes back, so control
        // cannot fall into the next case.
        case DiagnosticsTestKind::crash: testCrash();
        case DiagnosticsTestKind::error: testError(); return;
        case DiagnosticsTestKind::hang: testHang(); return;
        case DiagnosticsTestKind::nsexception: testException();
        }
    });
}

void MacDiagnostics::testCrash()
{
    // `qFatal` logs the message and then aborts the process.
    qFatal("%s", testMessage);
}

void MacDiagnostics::testError()
{
    Diagnostics::shared().problem(DiagnosticsCode{.name = DiagnosticsCode::Name::other}, DiagnosticsScreen::background);
}

void MacDiagnostics::testHang()
{
    // Blocking the main thread is the test.
    std::this_thread::sleep_for(testHangLength);
}

void MacDiagnostics::testException()
{
    throw InternalInconsistencyException();
}

} // namespace tolvane
