#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace tolvane {

/// Where reports go and which build they are about.
struct DiagnosticsConfig {
    static constexpr const char* production = "production";
    static constexpr const char* development = "development";

    QString dsn;
    QString environment;
    QString release;

    /// Nothing for a build without an endpoint, which therefore never reports.
    [[nodiscard]] static std::optional<DiagnosticsConfig> fromInfo(const QJsonObject& info, const QString& app);

    bool operator==(const DiagnosticsConfig&) const = default;
};

} // namespace tolvane
