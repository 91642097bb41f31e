#pragma once

#include <QDateTime>
#include <QJsonValue>
#include <QString>

#include <map>
#include <optional>

namespace tolvane {

/// A metric as the crash reporter sends it.
struct ReporterMetric {
    enum class Kind { count, distribution };

    QString name;
    Kind kind = Kind::count;
    double value = 0;
    std::optional<QString> unit;
    std::map<QString, QJsonValue> attributes;
    QDateTime timestamp;

    bool operator==(const ReporterMetric&) const = default;
};

} // namespace tolvane
