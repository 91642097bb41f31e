/*
 * Writes uploads as lines of bytes: first the envelope's header, then one item, which is either an
 * event as compact JSON or a batch of metrics as text. Both kinds go through the same two helpers,
 * so compact JSON matters: a header must fit on one line.
 */
#include "TolvaneSentry/Envelope.h"

#include <QJsonDocument>

namespace tolvane::Envelope {
namespace {

QByteArray compact(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QByteArray header(const QDateTime& sentAt, const std::optional<QString>& eventId)
{
    QJsonObject header{{"sent_at", sentAt.toUTC().toString(Qt::ISODateWithMs)}};
    if (eventId)
        header["event_id"] = *eventId;
    return compact(header) + '\n';
}

QByteArray item(const QByteArray& type, const QByteArray& payload)
{
    // The length counts the payload's bytes without the newline added after it.
    return compact({{"type", QString::fromLatin1(type)}, {"length", payload.size()}}) + '\n' + payload + '\n';
}

} // namespace

QByteArray ofEvent(const QJsonObject& event, const QDateTime& sentAt)
{
    return header(sentAt, event["event_id"].toString()) + item("event", compact(event));
}

QByteArray ofMetrics(const std::vector<ReporterMetric>& metrics, const QDateTime& sentAt)
{
    return header(sentAt, std::nullopt) + item("statsd", metricLines(metrics));
}

QByteArray metricLines(const std::vector<ReporterMetric>& metrics)
{
    QByteArray lines;
    for (const ReporterMetric& metric : metrics) {
        // A count is written as a whole number: 2.7 becomes "2" and -1 becomes "0". Other values
        // get 17 significant digits, enough to read the same double back.
        const bool isCount = metric.kind == ReporterMetric::Kind::count;
        lines += metric.name.toUtf8() + '@' + metric.unit.value_or("none").toUtf8() + ':' +
                 (isCount ? QByteArray::number(static_cast<quint64>(std::max(metric.value, 0.0)))
                          : QByteArray::number(metric.value, 'g', 17)) +
                 (isCount ? "|c" : "|d");
        QByteArrayList attributes;
        for (const auto& [name, value] : metric.attributes)
            attributes.append(name.toUtf8() + ':' + value.toString().toUtf8());
        // A metric without attributes gets no "|#" part at all.
        if (!attributes.isEmpty())
            lines += "|#" + attributes.join(',');
        lines += "|T" + QByteArray::number(metric.timestamp.toSecsSinceEpoch()) + '\n';
    }
    return lines;
}

} // namespace tolvane::Envelope
