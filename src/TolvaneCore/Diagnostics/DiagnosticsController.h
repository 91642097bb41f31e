#pragma once

#include "TolvaneCore/Diagnostics/DiagnosticsBackend.h"
#include "TolvaneCore/Diagnostics/KeyboardDiagnosticsQueue.h"

namespace tolvane {

/// The switch for error reports. On starts the backend and installs its sink; off removes the sink, closes the
/// backend and deletes everything kept on disk for reporting, whether or not it ran. Used on the main thread.
class DiagnosticsController {
public:
    DiagnosticsController(std::optional<DiagnosticsConfig> config, std::shared_ptr<DiagnosticsBackend> backend,
                          Diagnostics& diagnostics, KeyboardDiagnosticsQueue queue, QString cacheDirectory);

    /// The folder "com.tolvane.diagnostics" in the user's caches.
    [[nodiscard]] static QString defaultCacheDirectory();

    void apply(bool enabled);
    /// Stops the backend at exit and keeps what it has not sent, for the next start.
    void stopForExit();
    [[nodiscard]] bool isRunning() const { return m_isRunning; }

private:
    std::optional<DiagnosticsConfig> m_config;
    std::shared_ptr<DiagnosticsBackend> m_backend;
    Diagnostics& m_diagnostics;
    KeyboardDiagnosticsQueue m_queue;
    QString m_cacheDirectory;
    bool m_isRunning = false;
};

} // namespace tolvane
