/*
 * Turns a share link into a download address in steps, without sending anything itself. The id cut
 * from the link goes into the info address, and the name read from the answer to that goes, with
 * the same id, into the file address. A step that finds its input unusable returns nothing, so the
 * caller can stop there.
 */
#include "TolvaneCore/Import/DigiStorage.h"

#include "TolvaneCore/Import/EpisodeLink.h"
#include "TolvaneCore/Storage/Json.h"

namespace tolvane::DigiStorage {
namespace {

bool isIDCharacter(QChar character)
{
    return (character >= u'a' && character <= u'z') || (character >= u'A' && character <= u'Z') ||
           (character >= u'0' && character <= u'9') || character == u'-';
}

QString originText(const QUrl& origin)
{
    return origin.toString(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::StripTrailingSlash);
}

} // namespace

QUrl defaultOrigin()
{
    return QUrl(QStringLiteral("https://") + QLatin1StringView(EpisodeHosts::storage));
}

std::optional<QString> linkID(const QUrl& share)
{
    const QStringList components = share.path(QUrl::FullyDecoded).split(u'/');
    // "/links/ab-1" splits into "", "links" and "ab-1". A trailing slash after "links" leaves an
    // empty component, which is refused below.
    const auto links = std::ranges::find(components, QStringLiteral("links"));
    if (links == components.end() || std::next(links) == components.end())
        return std::nullopt;
    const QString& id = *std::next(links);
    // `all_of` holds for an empty string, so emptiness needs its own test. The id goes unencoded
    // into the addresses, hence the narrow alphabet.
    if (id.isEmpty() || !std::ranges::all_of(id, isIDCharacter))
        return std::nullopt;
    return id;
}

QUrl infoURL(const QString& linkID, const QUrl& origin)
{
    return QUrl(originText(origin) + "/api/v2/public/links/" + linkID + "?password=");
}

std::optional<QString> fileName(const QByteArray& info)
{
    const auto document = Json::tryFromBytes<QJsonObject>(info);
    const QJsonValue name = document ? document->value("file").toObject().value("name") : QJsonValue();
    if (!name.isString())
        return std::nullopt;
    return name.toString();
}

std::optional<QUrl> fileURL(const QString& linkID, const QString& name, const QUrl& origin)
{
    // A slash in a name must not become a step in the path.
    const QByteArray encoded = QUrl::toPercentEncoding(name, "!$&'()*+,;=:@");
    QUrl url(originText(origin) + "/content/links/" + linkID + "/files/get/" + QString::fromLatin1(encoded) +
                 "?path=%2F&force",
             QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

} // namespace tolvane::DigiStorage
