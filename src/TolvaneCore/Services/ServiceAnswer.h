#pragma once

#include <QJsonObject>

#include <optional>
#include <vector>

/// Forgiving ways to read what a service sent, where a member of the wrong type counts as missing.
namespace tolvane::ServiceAnswer {

/// Empty unless `body` is a JSON object.
[[nodiscard]] QJsonObject object(const QByteArray& body);

[[nodiscard]] std::optional<QString> text(const QJsonValue& value);

/// Nothing unless `value` is an array that holds only objects.
[[nodiscard]] std::optional<std::vector<QJsonObject>> objects(const QJsonValue& value);

/// The text of a body such as {"error": "session_ended"}.
[[nodiscard]] std::optional<QString> errorText(const QByteArray& body);

} // namespace tolvane::ServiceAnswer
