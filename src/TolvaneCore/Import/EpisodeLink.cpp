/*
 * Accepts pasted text only as a strict web address, then sorts it by host; a host that is not
 * listed means a direct download.
 */
#include "TolvaneCore/Import/EpisodeLink.h"

namespace tolvane {

bool EpisodeHosts::isOn(const QUrl& url, const char* host)
{
    return url.host().compare(QLatin1StringView(host), Qt::CaseInsensitive) == 0;
}

std::optional<EpisodeLink> EpisodeLink::parse(const QString& text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    const QString host = url.host().toLower();
    if (!url.isValid() || (scheme != u"https" && scheme != u"http") || host.isEmpty())
        return std::nullopt;

    using namespace EpisodeHosts;
    const QLatin1StringView main(video);
    // The dot in front matters: "m.youtube.com" matches, "notyoutube.com" does not. The storage
    // hosts below must match exactly.
    if (host == QLatin1StringView(videoShort) || host == main || host.endsWith(u'.' + main))
        return EpisodeLink{Kind::youTube, url};
    if (host == QLatin1StringView(storage) || host == QLatin1StringView(storageShort))
        return EpisodeLink{Kind::digiStorage, url};
    return EpisodeLink{Kind::direct, url};
}

} // namespace tolvane
