/*
 * Converts a marker to and from JSON. The start time is handled apart from the other fields, as a
 * count of seconds from the beginning of 2001 in UTC: one day after that is 86400.
 */
#include "TolvaneCore/Meetings/MeetingMarker.h"

namespace tolvane {
namespace {

QDateTime referenceDate()
{
    return {QDate(2001, 1, 1), QTime(0, 0), Qt::UTC};
}

} // namespace

QJsonValue MeetingMarker::toJson() const
{
    QJsonObject json = Json::encodeFields(*this);
    json.insert("startedAt", Json::encode(secondsBetween(referenceDate(), startedAt)));
    return json;
}

MeetingMarker MeetingMarker::fromJson(const QJsonValue& json)
{
    auto marker = Json::decodeFields<MeetingMarker>(json);
    marker.startedAt = dateAfter(referenceDate(), Json::decode<Seconds>(json["startedAt"]));
    return marker;
}

} // namespace tolvane
