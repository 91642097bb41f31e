#pragma once

#include <QByteArray>
#include <QJsonValue>

#include <optional>

namespace tolvane {

/// The JSON text with which to echo `id`, the id of the valid JSON object `request`. Nothing unless it is a string,
/// an integer or null.
[[nodiscard]] std::optional<QByteArray> echoedId(const QJsonValue& id, const QByteArray& request);

} // namespace tolvane
