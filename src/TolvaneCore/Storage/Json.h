#pragma once

#include "TolvaneCore/Text/RawValue.h"
#include "TolvanePlatform/Base/Error.h"
#include "TolvanePlatform/Base/Time.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QUuid>

#include <concepts>
#include <initializer_list>
#include <optional>
#include <utility>

/// Values to and from JSON. A record lists its fields once, for both directions:
///
///     static void jsonFields(auto& self, auto& field)
///     {
///         field("title", self.title);                    // required, unless it is a std::optional
///         field("done", self.done, Json::Rule::defaulted);
///     }
///
/// A type with a form of its own has `QJsonValue toJson() const` or `static T fromJson(const QJsonValue&)`, which
/// take precedence. Absent values are left out, a wrong type is an error, 4.5 is no integer and NaN cannot be written.
namespace tolvane::Json {

class JsonError : public PlatformError {
public:
    explicit JsonError(QString description) : PlatformError(Domain::data, 0, std::move(description)) {}
};

/// What reading does about a field that is not as it should be.
enum class Rule {
    required,  ///< Missing, null or malformed fails the record.
    defaulted, ///< Missing or null keeps the default; malformed fails the record.
    lenient,   ///< Missing, null or malformed keeps the default.
};

/// Keys are sorted and slashes unescaped in both.
enum class Layout { pretty, compact };

/// The top level is an object or an array. All that follows throws `JsonError`.
[[nodiscard]] QJsonValue parse(const QByteArray& bytes);
[[nodiscard]] QByteArray serialize(const QJsonValue& json, Layout layout = Layout::compact);

template <class T>
[[nodiscard]] QJsonValue encode(const T& value);
template <class T>
[[nodiscard]] T decode(const QJsonValue& json);

/// For a variant stored as {"case": {...}}: the one of `cases` that `json` holds, and its fields.
[[nodiscard]] std::pair<QString, QJsonObject> decodeCase(const QJsonValue& json,
                                                         std::initializer_list<const char*> cases);

namespace detail {

template <class T>
inline constexpr bool isOptional = false;
template <class T>
inline constexpr bool isOptional<std::optional<T>> = true;

[[noreturn]] void throwExpected(const char* what);
[[noreturn]] void throwAtKey(const char* key, const QString& problem);

QJsonValue write(double value);
QJsonValue write(const QDateTime& value);
QJsonValue write(const QUuid& value);

void read(const QJsonValue& json, bool& value);
void read(const QJsonValue& json, qint64& value);
void read(const QJsonValue& json, double& value);
void read(const QJsonValue& json, QString& value);
void read(const QJsonValue& json, QDateTime& value);
void read(const QJsonValue& json, QUuid& value);
void read(const QJsonValue& json, QJsonArray& value);
void read(const QJsonValue& json, QJsonObject& value);
void read(const QJsonValue& json, QJsonValue& value);

struct FieldWriter {
    QJsonObject object;

    template <class T>
    void operator()(const char* key, const T& value, Rule = Rule::required)
    {
        if constexpr (!isOptional<T>)
            object.insert(QLatin1StringView(key), encode(value));
        else if (value)
            (*this)(key, *value);
    }
};

struct FieldReader {
    const QJsonObject object;

    template <class T>
    void operator()(const char* key, T& value, Rule rule = Rule::required) const
    {
        const QJsonValue json = object.value(QLatin1StringView(key));
        if (json.isUndefined() || json.isNull()) {
            if (rule == Rule::required && !isOptional<T>)
                throwAtKey(key, "missing");
            return;
        }
        try {
            value = decode<T>(json);
        } catch (const JsonError& error) {
            if (rule != Rule::lenient)
                throwAtKey(key, error.description());
        }
    }
};

} // namespace detail

/// A record by its listed fields alone, for use inside its own `toJson` or `fromJson`.
template <class T>
[[nodiscard]] QJsonObject encodeFields(const T& record)
{
    detail::FieldWriter writer;
    T::jsonFields(record, writer);
    return writer.object;
}

template <class T>
[[nodiscard]] T decodeFields(const QJsonValue& json)
{
    T record{};
    const detail::FieldReader reader{decode<QJsonObject>(json)};
    T::jsonFields(record, reader);
    return record;
}

template <class T>
QJsonValue encode(const T& value)
{
    if constexpr (requires { value.toJson(); }) {
        return value.toJson();
    } else if constexpr (requires(detail::FieldWriter writer) { T::jsonFields(value, writer); }) {
        return encodeFields(value);
    } else if constexpr (detail::isOptional<T>) {
        return value ? encode(*value) : QJsonValue();
    } else if constexpr (HasRawValues<T>) {
        return rawValue(value);
    } else if constexpr (std::integral<T> && !std::same_as<T, bool>) {
        return static_cast<qint64>(value);
    } else if constexpr (std::same_as<T, Seconds>) {
        return detail::write(value.count());
    } else if constexpr (std::floating_point<T> || std::same_as<T, QDateTime> || std::same_as<T, QUuid>) {
        return detail::write(value);
    } else if constexpr (std::convertible_to<T, QJsonValue>) {
        return value;
    } else if constexpr (requires { typename T::mapped_type; }) {
        QJsonObject object;
        for (const auto& [key, item] : value)
            object.insert(key, encode(item));
        return object;
    } else {
        QJsonArray array;
        for (const auto& item : value)
            array.append(encode(item));
        return array;
    }
}

template <class T>
T decode(const QJsonValue& json)
{
    if constexpr (requires { T::fromJson(json); }) {
        return T::fromJson(json);
    } else if constexpr (requires(T record, const detail::FieldReader reader) { T::jsonFields(record, reader); }) {
        return decodeFields<T>(json);
    } else if constexpr (requires(T value) { detail::read(json, value); }) {
        T value{};
        detail::read(json, value);
        return value;
    } else if constexpr (detail::isOptional<T>) {
        return json.isNull() || json.isUndefined() ? T() : T(decode<typename T::value_type>(json));
    } else if constexpr (HasRawValues<T>) {
        const auto value = fromRawValue<T>(decode<QString>(json));
        if (!value)
            detail::throwExpected("one of the known names");
        return *value;
    } else if constexpr (std::integral<T>) {
        const auto value = decode<qint64>(json);
        if (!std::in_range<T>(value))
            detail::throwExpected("an integer in range");
        return static_cast<T>(value);
    } else if constexpr (std::floating_point<T> || std::same_as<T, Seconds>) {
        return static_cast<T>(decode<double>(json));
    } else if constexpr (requires { typename T::mapped_type; }) {
        const auto object = decode<QJsonObject>(json);
        T map;
        for (auto entry = object.begin(); entry != object.end(); ++entry)
            map.emplace(entry.key(), decode<typename T::mapped_type>(entry.value()));
        return map;
    } else {
        const auto array = decode<QJsonArray>(json);
        T list;
        if constexpr (requires { list.reserve(0); })
            list.reserve(array.size());
        for (const QJsonValue item : array)
            list.insert(list.end(), decode<typename T::value_type>(item));
        return list;
    }
}

template <class T>
[[nodiscard]] QByteArray toBytes(const T& value, Layout layout = Layout::compact)
{
    return serialize(encode(value), layout);
}

template <class T>
[[nodiscard]] T fromBytes(const QByteArray& bytes)
{
    return decode<T>(parse(bytes));
}

/// Nothing, rather than an error, when `bytes` does not hold a `T`.
template <class T>
[[nodiscard]] std::optional<T> tryFromBytes(const QByteArray& bytes)
{
    try {
        return fromBytes<T>(bytes);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

} // namespace tolvane::Json
