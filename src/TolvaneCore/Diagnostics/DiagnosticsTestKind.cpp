/*
 * Reads from the command line which test report to send, if the environment permits one.
 */
#include "TolvaneCore/Diagnostics/DiagnosticsTestKind.h"

#include "TolvaneCore/Diagnostics/DiagnosticsConfig.h"

namespace tolvane {

std::optional<DiagnosticsTestKind> parseDiagnosticsTestKind(const QStringList& arguments, const QString& environment)
{
    const qsizetype index = arguments.indexOf(QLatin1StringView(diagnosticsTestArgument));
    if (environment == DiagnosticsConfig::production || index < 0)
        return std::nullopt;
    // If the argument comes last, value gives an empty string instead of reading past the end.
    return fromRawValue<DiagnosticsTestKind>(arguments.value(index + 1));
}

} // namespace tolvane
