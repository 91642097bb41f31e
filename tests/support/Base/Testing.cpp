/*
 * Prints Qt values in readable form when a test fails, and waits for conditions by running queued
 * events between checks, so that work which depends on the event loop can go on meanwhile.
 */
#include "support/Base/Testing.h"

#include "TolvanePlatform/Base/Clock.h"

#include <QCoreApplication>
#include <QDebug>

#include <thread>

std::ostream& operator<<(std::ostream& stream, const QString& text)
{
    return stream << text.toStdString();
}

void PrintTo(const QString& text, std::ostream* stream)
{
    *stream << QDebug::toString(text);
}

void PrintTo(QStringView text, std::ostream* stream)
{
    *stream << QDebug::toString(text);
}

void PrintTo(const QByteArray& bytes, std::ostream* stream)
{
    // Keeps a failure message short for large data; the full size is printed after the cut.
    constexpr int mostShown = 2000;
    *stream << QDebug::toString(bytes.left(mostShown)) << " (" << bytes.size() << " bytes)";
}

void PrintTo(const QDateTime& date, std::ostream* stream)
{
    *stream << date.toString(Qt::ISODateWithMs);
}

void PrintTo(const QUuid& id, std::ostream* stream)
{
    *stream << id.toString();
}

void PrintTo(const QJsonValue& json, std::ostream* stream)
{
    *stream << QDebug::toString(json);
}

void PrintTo(const QJsonObject& json, std::ostream* stream)
{
    *stream << QDebug::toString(json);
}

namespace tolvane {

bool waitFor(const std::function<bool()>& condition, Seconds limit)
{
    // Measured on the system clock, because a test clock could stand still during the wait.
    const Seconds end = Clock::system().uptime() + limit;
    // The condition is checked before the limit, so one that already holds succeeds even with a
    // limit of zero.
    for (processEvents(); !condition(); processEvents()) {
        if (Clock::system().uptime() > end)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

void processEvents()
{
    QCoreApplication::processEvents();
    // processEvents() leaves objects given to deleteLater() alone, so their deletion is delivered
    // separately.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace tolvane
