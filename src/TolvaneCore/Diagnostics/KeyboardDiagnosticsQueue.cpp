/*
 * Keeps diagnostics records as small JSON files, one record each, between the keyboard that writes
 * them and the application that drains them. The file name carries the kind, time and a unique
 * part, and the kind decides which files compete for space. drain hands over finished events and
 * deletes their files, while open requests stay until they are answered or too old. File errors
 * lose a record at most and are not passed on to the caller.
 */
#include "TolvaneCore/Diagnostics/KeyboardDiagnosticsQueue.h"

#include "TolvaneCore/Storage/Json.h"
#include "TolvanePlatform/Base/AtomicFile.h"
#include "TolvanePlatform/Base/Error.h"
#include "TolvanePlatform/Base/Files.h"

#include <QFileInfo>

namespace tolvane {
namespace {

/// Dates in the records count from the start of 2001, as the keyboard's own platform does.
constexpr qint64 referenceDateSeconds = 978'307'200;
/// The keyboard's application has this long to answer a request to open.
constexpr double openLimitSeconds = 5.0;
/// A file still unreadable after this is taken to be broken rather than half-written.
constexpr qint64 unreadableLifeMilliseconds = 60'000;
// Milliseconds since 1970 take 13 digits at present; padding to a fixed width makes names of one
// kind sort as text in order of time.
constexpr int timeDigits = 15;

double referenceSeconds(const QDateTime& date)
{
    // Example: 978,307,201,500 ms since 1970 becomes 1.5 seconds.
    return static_cast<double>(date.toMSecsSinceEpoch()) / 1000 - referenceDateSeconds;
}

QDateTime fromReferenceSeconds(double seconds)
{
    return QDateTime::fromMSecsSinceEpoch(qRound64((seconds + referenceDateSeconds) * 1000), Qt::UTC);
}

QString kindOf(const KeyboardRecord& record)
{
    const auto* event = std::get_if<DiagnosticsEvent>(&record.value);
    // An open request counts as "event" and shares that limit of files, while samples have their
    // own, so many samples cannot push out events.
    return event && std::holds_alternative<KeyboardSample>(event->value) ? "sample" : "event";
}

double secondsBetweenDates(const QDateTime& from, const QDateTime& to)
{
    return static_cast<double>(from.msecsTo(to)) / 1000;
}

DiagnosticsEvent openAppEvent(DiagnosticsResult result, double seconds, bool afterTimeout)
{
    return {DiagnosticsEvent::Action{.action = DiagnosticsAction::keyboardOpenApp,
                                     .result = result,
                                     .screen = DiagnosticsScreen::keyboard,
                                     .seconds = seconds,
                                     .afterTimeout = afterTimeout}};
}

} // namespace

QJsonValue KeyboardRecord::toJson() const
{
    if (const auto* event = std::get_if<DiagnosticsEvent>(&value))
        return QJsonObject{{"event", QJsonObject{{"_0", event->toJson()}}}};
    return QJsonObject{{"openRequest", QJsonObject{{"at", referenceSeconds(std::get<OpenRequest>(value).at)}}}};
}

KeyboardRecord KeyboardRecord::fromJson(const QJsonValue& json)
{
    const auto [name, fields] = Json::decodeCase(json, {"event", "openRequest"});
    if (name == "event")
        return {DiagnosticsEvent::fromJson(fields["_0"])};
    return {OpenRequest{fromReferenceSeconds(Json::decode<double>(fields["at"]))}};
}

std::optional<QString> KeyboardDiagnosticsQueue::write(const KeyboardRecord& record, const QDateTime& at) const
{
    QByteArray data;
    try {
        data = Json::serialize(record.toJson());
    } catch (const Json::JsonError&) {
        return std::nullopt;
    }
    // read passes the same limit, so the two must agree.
    if (data.size() > maxBytes)
        return std::nullopt;
    const QString kind = kindOf(record);
    const QString name = kind + u'-' + QString::number(at.toMSecsSinceEpoch()).rightJustified(timeDigits, u'0') + u'-' +
                         QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + ".json";
    const QString path = Files::join(m_directory, name);
    try {
        Files::makeFolder(m_directory);
        // The record takes its final name only on commit, so a drain at the same moment does not
        // meet half a file under it.
        AtomicFile file(path);
        file.write(data);
        file.commit();
    } catch (const SystemError&) {
        return std::nullopt;
    }
    const QStringList existing = files(kind);
    // Relies on the names coming in ascending order, oldest first. With 52 files the first two go;
    // with 50 or fewer the signed bound is not positive and nothing is removed.
    for (qsizetype index = 0; index < existing.size() - maxPerKind; ++index)
        remove(existing[index]);
    return path;
}

std::vector<DiagnosticsEvent> KeyboardDiagnosticsQueue::drain(const QDateTime& now,
                                                              const std::optional<QDateTime>& handledOpenURL) const
{
    std::vector<DiagnosticsEvent> events;
    std::vector<std::pair<QString, QDateTime>> requests;
    for (const QString& path : files("event") + files("sample")) {
        const auto record = read(path);
        if (!record) {
            // It may be unreadable only for now, so it gets a minute before it is deleted.
            removeIfOld(path, now);
        } else if (const auto* event = std::get_if<DiagnosticsEvent>(&record->value)) {
            events.push_back(*event);
            remove(path);
        } else {
            // Requests are only collected here, because judging them needs the whole list.
            requests.emplace_back(path, std::get<KeyboardRecord::OpenRequest>(record->value).at);
        }
    }

    // The answer belongs to the latest request made no later than it. With requests at 10 s and 12
    // s and an answer at 13 s, the second is answered after 1 s, and the first is judged by age
    // below.
    std::optional<size_t> answered;
    if (handledOpenURL)
        for (size_t index = 0; index < requests.size(); ++index)
            if (requests[index].second <= *handledOpenURL &&
                (!answered || requests[index].second > requests[*answered].second))
                answered = index;
    if (answered) {
        const double wait = secondsBetweenDates(requests[*answered].second, *handledOpenURL);
        if (wait <= openLimitSeconds) {
            events.push_back(openAppEvent(DiagnosticsResult::ok, wait, false));
        } else {
            // A late answer gives two reports, as a live timeout would: after a wait of 7 s, no
            // response at 5 s, then ok at 7 s marked as after the timeout. A wait of exactly 5 s
            // is still ok.
            events.push_back(openAppEvent(DiagnosticsResult::noResponse, openLimitSeconds, false));
            events.push_back(openAppEvent(DiagnosticsResult::ok, wait, true));
        }
        remove(requests[*answered].first);
    }
    for (size_t index = 0; index < requests.size(); ++index) {
        // An empty answered equals no index, so without an answer every request is judged by its
        // age.
        if (index == answered)
            continue;
        // A younger request keeps its file, since a later drain may still find its answer.
        if (secondsBetweenDates(requests[index].second, now) > openLimitSeconds) {
            events.push_back(openAppEvent(DiagnosticsResult::noResponse, openLimitSeconds, false));
            remove(requests[index].first);
        }
    }
    return events;
}

void KeyboardDiagnosticsQueue::remove(const QString& path)
{
    try {
        Files::remove(path);
    } catch (const SystemError&) {
        // It goes with the next drain, or stays harmless.
    }
}

void KeyboardDiagnosticsQueue::removeAll() const
{
    // The folder itself is the target; write makes it again before the next record.
    remove(m_directory);
}

QStringList KeyboardDiagnosticsQueue::files(const QString& kind) const
{
    QStringList paths;
    for (const QString& name : Files::namesEndingIn(m_directory, ".json"))
        if (name.startsWith(kind + u'-'))
            paths.append(Files::join(m_directory, name));
    return paths;
}

std::optional<KeyboardRecord> KeyboardDiagnosticsQueue::read(const QString& path)
{
    try {
        return KeyboardRecord::fromJson(Json::parse(Files::read(path, maxBytes)));
    } catch (const Error&) {
        return std::nullopt;
    }
}

void KeyboardDiagnosticsQueue::removeIfOld(const QString& path, const QDateTime& now)
{
    // The age counts from the last change. A file that has vanished has no valid time and is left
    // alone.
    const QDateTime modified = QFileInfo(path).lastModified();
    if (modified.isValid() && modified.msecsTo(now) > unreadableLifeMilliseconds)
        remove(path);
}

} // namespace tolvane
