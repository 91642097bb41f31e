#pragma once

#include "TolvaneCore/Diagnostics/Diagnostics.h"
#include "TolvaneCore/Diagnostics/DiagnosticsConfig.h"

namespace tolvane {

/// A crash reporter, as the switch for error reports sees it.
class DiagnosticsBackend {
public:
    virtual ~DiagnosticsBackend() = default;

    /// Starts reporting, with pending reports kept in `cacheDirectory`, and returns the sink to install.
    [[nodiscard]] virtual std::shared_ptr<DiagnosticsSink> start(const DiagnosticsConfig& config,
                                                                 const QString& cacheDirectory) = 0;
    virtual void close() = 0;
};

} // namespace tolvane
