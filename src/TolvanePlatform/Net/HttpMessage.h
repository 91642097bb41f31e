#pragma once

#include "TolvanePlatform/Base/Time.h"

#include <QByteArray>
#include <QUrl>

#include <map>
#include <optional>

namespace tolvane {

using HttpHeaders = std::map<QByteArray, QString>;

/// Throws unless every value fits on its line. One that does not could smuggle in further headers.
void checkHeaders(const HttpHeaders& headers);

struct HttpRequest {
    QByteArray method = "GET";
    QUrl url;
    HttpHeaders headers;
    QByteArray body;
    /// How long nothing may move in either direction. It does not limit a transfer that keeps going.
    Seconds idleLimit = 30s;
};

struct HttpResponse {
    int status = 0;
    QByteArray body;
    /// By their names in lower case.
    HttpHeaders headers;
    /// Where the answer came from, after redirects.
    QUrl url;

    [[nodiscard]] bool isSuccess() const { return status >= 200 && status <= 299; }
    [[nodiscard]] std::optional<QString> header(const QByteArray& lowerCaseName) const;
    /// The declared type without its parameters; empty when there is none.
    [[nodiscard]] QString mimeType() const;
    /// The body as UTF-8, with invalid sequences replaced.
    [[nodiscard]] QString text() const { return QString::fromUtf8(body); }
};

} // namespace tolvane
