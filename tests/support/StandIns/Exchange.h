#pragma once

#include "TolvanePlatform/Net/HttpMessage.h"

#include <QJsonObject>

#include <memory>

namespace tolvane {

/// What a stand-in got.
struct Received {
    QByteArray method;
    /// As it was sent, still encoded.
    QString path;
    /// By their names in lower case.
    HttpHeaders headers;
    QByteArray body;
    /// A multipart body, by the parts' names.
    std::map<QString, QByteArray> form;
    /// The same for requests that came over one connection.
    int connection = 0;

    /// Whether "METHOD /path" begins with `start`.
    [[nodiscard]] bool matches(const QString& start) const { return (method + u' ' + path).startsWith(start); }
    [[nodiscard]] bool is(const QString& line) const { return method + u' ' + path == line; }

    /// These are empty for what is missing or malformed.
    [[nodiscard]] QString header(const QByteArray& lowerCaseName) const;
    [[nodiscard]] QByteArray field(const QString& name) const;
    [[nodiscard]] QJsonObject json() const;

    /// The samples of the form's "file", if that is a well-formed mono 16-bit WAV file.
    [[nodiscard]] std::optional<QByteArray> wavSamples() const;
};

/// What a stand-in does about a request.
struct Reply {
    enum class Manner {
        answers,
        stalls,    ///< Says nothing until `release`, and then answers as usual, or with `afterStall`.
        drops,     ///< Hangs up without a word.
        breaksOff, ///< Hangs up halfway through the body.
        streams    ///< Sends the body again and again, with no length, until the other side hangs up.
    };

    int status = 200;
    QByteArray body;
    HttpHeaders headers;
    Manner manner = Manner::answers;
    std::shared_ptr<const Reply> afterStall;

    [[nodiscard]] static Reply json(const QJsonObject& object, int status = 200);
    /// With the body {"error": code}.
    [[nodiscard]] static Reply error(int status, const QString& code) { return json({{"error", code}}, status); }
    [[nodiscard]] static Reply redirect(int status, const QUrl& to)
    {
        return {status, {}, {{"Location", to.toString()}}};
    }
    [[nodiscard]] static Reply stall() { return {.manner = Manner::stalls}; }
    [[nodiscard]] static Reply stall(Reply then)
    {
        return {.manner = Manner::stalls, .afterStall = std::make_shared<const Reply>(std::move(then))};
    }
    [[nodiscard]] static Reply drop() { return {.manner = Manner::drops}; }
};

} // namespace tolvane
