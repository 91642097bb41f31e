#include "support/StandIns/Exchange.h"

#include <QJsonDocument>
#include <QtEndian>

namespace tolvane {

QString Received::header(const QByteArray& lowerCaseName) const
{
    return headers.contains(lowerCaseName) ? headers.at(lowerCaseName) : QString();
}

QByteArray Received::field(const QString& name) const
{
    return form.contains(name) ? form.at(name) : QByteArray();
}

QJsonObject Received::json() const
{
    // The type must match exactly: with "; charset=utf-8" added, the result is an empty object.
    return header("content-type") == u"application/json" ? QJsonDocument::fromJson(body).object() : QJsonObject();
}

std::optional<QByteArray> Received::wavSamples() const
{
    constexpr int headerSize = 44;
    const QByteArray wav = field("file");
    if (wav.size() < headerSize || !wav.startsWith("RIFF") || wav.sliced(8, 8) != "WAVEfmt ")
        return std::nullopt;
    const auto number = [&](int offset) { return qFromLittleEndian<quint32>(wav.constData() + offset); };
    // Each read covers two 16-bit fields, the lower half first: format 1 (PCM) with 1 channel,
    // then 2 bytes per frame with 16 bits per sample.
    const bool isMonoPCM16 = number(20) == 0x0001'0001 && number(32) == 0x0010'0002;
    // For 3200 bytes of samples the file has 3244 bytes, and the two sizes must be 3236 and 3200.
    if (!isMonoPCM16 || number(4) != wav.size() - 8 || number(40) != wav.size() - headerSize)
        return std::nullopt;
    return wav.sliced(headerSize);
}

Reply Reply::json(const QJsonObject& object, int status)
{
    return {status, QJsonDocument(object).toJson(QJsonDocument::Compact), {{"Content-Type", "application/json"}}};
}

} // namespace tolvane
