/*
 * Switches error reporting on and off by connecting a backend to `Diagnostics`. Switching on
 * starts the backend and installs its sink; switching off undoes both and deletes what was still
 * waiting. `m_isRunning` keeps either from being done twice in a row.
 */
#include "TolvaneCore/Diagnostics/DiagnosticsController.h"

#include "TolvanePlatform/Base/Files.h"

#include <QStandardPaths>

namespace tolvane {

DiagnosticsController::DiagnosticsController(std::optional<DiagnosticsConfig> config,
                                             std::shared_ptr<DiagnosticsBackend> backend, Diagnostics& diagnostics,
                                             KeyboardDiagnosticsQueue queue, QString cacheDirectory)
    : m_config(std::move(config)), m_backend(std::move(backend)), m_diagnostics(diagnostics), m_queue(std::move(queue)),
      m_cacheDirectory(std::move(cacheDirectory))
{}

QString DiagnosticsController::defaultCacheDirectory()
{
    return Files::join(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation),
                       "com.tolvane.diagnostics");
}

void DiagnosticsController::apply(bool enabled)
{
    if (enabled) {
        if (m_isRunning || !m_config)
            return;
        m_diagnostics.install(m_backend->start(*m_config, m_cacheDirectory));
        m_isRunning = true;
        return;
    }
    // The removal below also happens when reporting was not running, which clears what an earlier
    // session left.
    stopForExit();
    try {
        Files::remove(m_cacheDirectory);
    } catch (const SystemError&) {
        // Reporting is off all the same: nothing is sent from there any more.
    }
    m_queue.removeAll();
}

// Leaves the cache folder and the queue as they are, unlike `apply(false)`.
void DiagnosticsController::stopForExit()
{
    if (!m_isRunning)
        return;
    // The sink goes first, so that events recorded from here on do not reach a closed backend.
    m_diagnostics.install(nullptr);
    m_backend->close();
    m_isRunning = false;
}

} // namespace tolvane
