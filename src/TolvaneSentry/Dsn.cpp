/*
 * Turns an endpoint key into the upload address and the header value that carries the key.
 */
#include "TolvaneSentry/Dsn.h"

#include "TolvanePlatform/Net/Urls.h"

namespace tolvane {

std::optional<Dsn> Dsn::parse(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || !Urls::isWeb(url) || url.userName().isEmpty())
        return std::nullopt;
    if (url.scheme() != "https" && !Urls::isLoopback(url))
        return std::nullopt;
    QString path = url.path();
    while (path.endsWith(u'/'))
        path.chop(1);
    const qsizetype slash = path.lastIndexOf(u'/');
    const QString project = path.sliced(slash + 1);
    // An empty path leaves slash at -1 and ends here, before first(slash) could be given -1.
    if (project.isEmpty())
        return std::nullopt;

    // A path of "/a/7/" becomes "/a/api/7/envelope/". The key stays out of the address.
    QUrl envelope;
    envelope.setScheme(url.scheme());
    envelope.setHost(url.host());
    envelope.setPort(url.port());
    envelope.setPath(path.first(slash) + "/api/" + project + "/envelope/");
    return Dsn{.envelopeUrl = envelope, .publicKey = url.userName()};
}

QString Dsn::authorization(const QString& client) const
{
    return "Sentry sentry_version=7, sentry_client=" + client + ", sentry_key=" + publicKey;
}

} // namespace tolvane
