/*
 * Reads the endpoint, environment and release from a build's information.
 */
#include "TolvaneCore/Diagnostics/DiagnosticsConfig.h"

#include "TolvaneCore/Text/Whitespace.h"

namespace tolvane {

std::optional<DiagnosticsConfig> DiagnosticsConfig::fromInfo(const QJsonObject& info, const QString& app)
{
    const QString dsn = Text::trimmed(info["TolvaneSentryDSN"].toString());
    if (dsn.isEmpty())
        return std::nullopt;
    return DiagnosticsConfig{
        .dsn = dsn,
        .environment = info["TolvaneSentryEnvironment"].toString() == production ? production : development,
        .release = app + u'@' + info["CFBundleShortVersionString"].toString("0") + u'+' +
                   info["CFBundleVersion"].toString("0"),
    };
}

} // namespace tolvane
