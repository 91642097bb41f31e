#pragma once

#include "TolvaneCore/Text/RawValue.h"

#include <QStringList>

namespace tolvane {

/// A test report that the command line can ask for, to see that reporting works.
enum class DiagnosticsTestKind { crash, error, hang, nsexception };

constexpr auto enumCases(DiagnosticsTestKind)
{
    using enum DiagnosticsTestKind;
    return std::to_array<EnumCase<DiagnosticsTestKind>>({
        {crash, "crash"},
        {error, "error"},
        {hang, "hang"},
        {nsexception, "nsexception"},
    });
}

inline constexpr const char* diagnosticsTestArgument = "-TolvaneDiagnosticsTest";

/// The kind named after that argument; never one in a production build.
[[nodiscard]] std::optional<DiagnosticsTestKind> parseDiagnosticsTestKind(const QStringList& arguments,
                                                                          const QString& environment);

} // namespace tolvane
