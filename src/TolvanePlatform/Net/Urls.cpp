/*
 * Small, stateless checks and edits of web addresses.
 */
#include "TolvanePlatform/Net/Urls.h"

#include <QHostAddress>

namespace tolvane::Urls {

bool isWeb(const QUrl& url)
{
    return url.isValid() && (url.scheme() == u"https" || url.scheme() == u"http") && !url.host().isEmpty();
}

bool isLoopback(const QUrl& url)
{
    // No name is looked up: a host that is not a literal IP address gives a null QHostAddress,
    // which is not loopback.
    return url.host() == u"localhost" || QHostAddress(url.host()).isLoopback();
}

bool haveSameOrigin(const QUrl& left, const QUrl& right)
{
    const int usualPort = left.scheme() == u"https" ? 443 : 80;
    return left.scheme() == right.scheme() && left.host() == right.host() &&
           left.port(usualPort) == right.port(usualPort);
}

QUrl appending(QUrl base, const QString& path)
{
    QString start = base.path(QUrl::FullyEncoded);
    if (!start.endsWith(u'/'))
        start += u'/';
    base.setPath(start + path, QUrl::TolerantMode);
    return base;
}

std::optional<QString> pathSegment(const QString& text)
{
    if (text.isEmpty() || text == u"." || text == u"..")
        return std::nullopt;
    // A slash is escaped too: "a/b" becomes "a%2Fb".
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

} // namespace tolvane::Urls
