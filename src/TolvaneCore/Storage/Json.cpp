/*
 * Holds the part of JSON conversion that needs no templates: turning bytes into a top-level value
 * and back, and the basic `read` and `write` overloads on which the templates `encode` and
 * `decode` rest. A value of the wrong kind leaves `read` as a `JsonError` that says what was
 * expected. The record reader catches it and puts the field's key in front through `throwAtKey`.
 */
#include "TolvaneCore/Storage/Json.h"

#include "TolvaneCore/Text/Identifiers.h"
#include "TolvaneCore/Text/IsoDate.h"

#include <QJsonDocument>

#include <algorithm>
#include <cmath>

namespace tolvane::Json {
namespace {

void expect(bool holds, const char* what)
{
    if (!holds)
        detail::throwExpected(what);
}

} // namespace

QJsonValue parse(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        throw JsonError(QString("not JSON: %1 at byte %2").arg(error.errorString()).arg(error.offset));
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

QByteArray serialize(const QJsonValue& json, Layout layout)
{
    // A value that is no array goes through `decode`, so a bare number or string throws "expected
    // an object" instead of being written as an empty document.
    const auto document = json.isArray() ? QJsonDocument(json.toArray()) : QJsonDocument(decode<QJsonObject>(json));
    return document.toJson(layout == Layout::pretty ? QJsonDocument::Indented : QJsonDocument::Compact);
}

std::pair<QString, QJsonObject> decodeCase(const QJsonValue& json, std::initializer_list<const char*> cases)
{
    const auto object = decode<QJsonObject>(json);
    const auto isPresent = [&](const char* name) { return object.contains(QLatin1StringView(name)); };
    // Keys outside `cases` are ignored, but holding none or two of them is an error. Exactly one
    // match also means that `find_if` below has something to point to.
    if (std::ranges::count_if(cases, isPresent) != 1)
        throw JsonError("Invalid number of keys found, expected one.");
    const QString name = *std::ranges::find_if(cases, isPresent);
    return {name, decode<QJsonObject>(object[name])};
}

namespace detail {

void throwExpected(const char* what)
{
    throw JsonError(QString("expected %1").arg(what));
}

void throwAtKey(const char* key, const QString& problem)
{
    // Nested records each add their own key, so a missing `b` inside `a` reads "a: b: missing".
    throw JsonError(QString("%1: %2").arg(key, problem));
}

QJsonValue write(double value)
{
    // JSON has no NaN or infinity, and Qt would write null in their place.
    expect(std::isfinite(value), "a finite number");
    return value;
}

QJsonValue write(const QDateTime& value)
{
    const QString text = IsoDate::text(value);
    expect(!text.isEmpty(), "a valid date");
    return text;
}

QJsonValue write(const QUuid& value)
{
    return uuidText(value);
}

void read(const QJsonValue& json, bool& value)
{
    expect(json.isBool(), "true or false");
    value = json.toBool();
}

void read(const QJsonValue& json, qint64& value)
{
    // Qt answers with the fallback for anything but a whole number, so two fallbacks tell the cases apart.
    value = json.toInteger(0);
    // For 4.5 the two calls give 0 and 1, which differ; for 7 both give 7.
    expect(value == json.toInteger(1), "an integer");
}

void read(const QJsonValue& json, double& value)
{
    expect(json.isDouble(), "a number");
    value = json.toDouble();
}

void read(const QJsonValue& json, QString& value)
{
    expect(json.isString(), "a string");
    value = json.toString();
}

void read(const QJsonValue& json, QDateTime& value)
{
    // Anything but a string becomes empty text here and fails the date pattern. Fractional seconds
    // fail too, since `parse` refuses them by default.
    value = IsoDate::parse(json.toString()).value_or(QDateTime());
    expect(value.isValid(), "an ISO 8601 date");
}

void read(const QJsonValue& json, QUuid& value)
{
    const auto id = parseUuid(json.toString());
    if (!id)
        throwExpected("a UUID");
    value = *id;
}

void read(const QJsonValue& json, QJsonArray& value)
{
    expect(json.isArray(), "an array");
    value = json.toArray();
}

void read(const QJsonValue& json, QJsonObject& value)
{
    expect(json.isObject(), "an object");
    value = json.toObject();
}

void read(const QJsonValue& json, QJsonValue& value)
{
    value = json;
}

} // namespace detail
} // namespace tolvane::Json
