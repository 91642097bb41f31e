#pragma once

#include "TolvaneSentry/ReporterMetric.h"

#include <QByteArray>
#include <QJsonObject>

#include <vector>

/// The crash-reporting service's upload format: a header line, then items that each have a header line of their own.
namespace tolvane::Envelope {

[[nodiscard]] QByteArray ofEvent(const QJsonObject& event, const QDateTime& sentAt);
[[nodiscard]] QByteArray ofMetrics(const std::vector<ReporterMetric>& metrics, const QDateTime& sentAt);

/// One line for each metric: "name@unit:value|type|#attribute:value,…|Tseconds".
[[nodiscard]] QByteArray metricLines(const std::vector<ReporterMetric>& metrics);

} // namespace tolvane::Envelope
