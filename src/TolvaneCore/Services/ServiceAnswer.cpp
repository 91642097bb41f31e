/*
 * Reads JSON whose shape cannot be relied on, giving an empty object or nothing where the shape is
 * wrong.
 */
#include "TolvaneCore/Services/ServiceAnswer.h"

#include "TolvaneCore/Storage/Json.h"

namespace tolvane::ServiceAnswer {

QJsonObject object(const QByteArray& body)
{
    return Json::tryFromBytes<QJsonObject>(body).value_or(QJsonObject());
}

std::optional<QString> text(const QJsonValue& value)
{
    return value.isString() ? std::optional(value.toString()) : std::nullopt;
}

std::optional<std::vector<QJsonObject>> objects(const QJsonValue& value)
{
    try {
        return Json::decode<std::vector<QJsonObject>>(value);
    } catch (const Json::JsonError&) {
        return std::nullopt;
    }
}

std::optional<QString> errorText(const QByteArray& body)
{
    // Looking up a member of an empty object gives an undefined value, which is not a string, so
    // an unreadable body needs no check here.
    return text(object(body).value(u"error"));
}

} // namespace tolvane::ServiceAnswer
