#pragma once

// What every test file starts with: GoogleTest, readable failures for our types, and waiting on conditions.

#include "TolvaneCore/Text/RawValue.h"
#include "TolvanePlatform/Base/Error.h"
#include "TolvanePlatform/Base/Result.h"
#include "TolvanePlatform/Base/Time.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QUuid>

#include <functional>
#include <ostream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

std::ostream& operator<<(std::ostream& stream, const QString& text);
void PrintTo(const QString& text, std::ostream* stream);
void PrintTo(QStringView text, std::ostream* stream);
void PrintTo(const QByteArray& bytes, std::ostream* stream);
void PrintTo(const QDateTime& date, std::ostream* stream);
void PrintTo(const QUuid& id, std::ostream* stream);
void PrintTo(const QJsonValue& json, std::ostream* stream);
void PrintTo(const QJsonObject& json, std::ostream* stream);

namespace tolvane {

using ::operator<<;

template <HasRawValues Enum>
std::ostream& operator<<(std::ostream& stream, Enum value)
{
    return stream << rawValue(value).toStdString();
}

/// Runs the event loop until `condition` holds. The limit is generous: only a failing test ever reaches it.
[[nodiscard]] bool waitFor(const std::function<bool()>& condition, Seconds limit = 30s);

/// Delivers the events that are already queued.
void processEvents();

/// The `E` that `function` throws; nothing when it returns or throws something else.
template <class E>
[[nodiscard]] std::optional<E> thrownBy(const std::function<void()>& function)
{
    return errorAs<E>(Result<void>::of(function).error());
}

MATCHER_P(HasText, part, "contains " + testing::PrintToString(part))
{
    return arg.contains(part);
}

} // namespace tolvane
