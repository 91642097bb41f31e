/*
 * Turns the build's feed address into an update offer: `address` vets the URL found in the build's
 * info, `check` fetches the document there and weighs its version against the current one, and
 * `isNewer` does the comparing on lists of numbers. An unusable address or the lack of a newer
 * version is an empty result, while an answer that cannot be used is thrown as a `CodedError`. No
 * state is kept between calls.
 */
#include "TolvaneCore/Services/UpdateFeed.h"

#include "TolvaneCore/Diagnostics/DiagnosticsCode.h"
#include "TolvaneCore/Storage/Json.h"
#include "TolvanePlatform/Base/Localized.h"
#include "TolvanePlatform/Net/HttpSession.h"
#include "TolvanePlatform/Net/Urls.h"

namespace tolvane::UpdateFeed {
namespace {

constexpr Seconds feedIdleLimit = 15s;

// Fails as a whole if one part between the dots is no number: "1.4.2" gives {1, 4, 2}, while
// "1.4-beta" and "1..2" give nothing.
std::optional<std::vector<qint64>> partsOf(const QString& version)
{
    std::vector<qint64> parts;
    for (const QString& part : version.trimmed().split(u'.')) {
        bool ok = false;
        const qint64 number = part.toLongLong(&ok);
        // `toLongLong` accepts a leading sign, so parts such as "-1" and "+1" have to be turned
        // away here.
        if (!ok || number < 0 || part.startsWith(u'+'))
            return std::nullopt;
        parts.push_back(number);
    }
    return parts;
}

CodedError unreadable(const QString& why)
{
    return CodedError(localized("The update source could not be read: %1").arg(why),
                      DiagnosticsCode{.name = DiagnosticsCode::Name::other});
}

} // namespace

std::optional<QUrl> address(const QJsonObject& info)
{
    const QString text = info[infoKey].toString().trimmed();
    if (text.isEmpty())
        return std::nullopt;
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || !Urls::isWeb(url) || (url.scheme() != "https" && !Urls::isLoopback(url)))
        return std::nullopt;
    return url;
}

std::optional<UpdateOffer> check(HttpSession& session, const QUrl& feed, const QString& current,
                                 const std::stop_token& stop)
{
    const HttpResponse response =
        session.send({.url = feed, .headers = {{"Accept", "application/json"}}, .idleLimit = feedIdleLimit}, stop);
    if (!response.isSuccess())
        throw unreadable(localized("it answered %1").arg(response.status));
    QJsonObject document;
    try {
        document = Json::parse(response.body).toObject();
    } catch (const Json::JsonError&) {
        throw unreadable(localized("it is no JSON"));
    }
    const QString version = document["version"].toString().trimmed();
    const QUrl page(document["page"].toString(), QUrl::StrictMode);
    if (version.isEmpty())
        throw unreadable(localized("it names no version"));
    const auto newer = isNewer(version, current);
    if (!newer)
        throw unreadable(localized("its version is no number"));
    // Returns before the page is judged, so a bad page address is an error only when there is a
    // newer version to offer.
    if (!*newer)
        return std::nullopt;
    if (!page.isValid() || page.scheme() != "https" || page.host().isEmpty())
        throw unreadable(localized("its page is no https address"));
    return UpdateOffer{.version = version, .page = page};
}

std::optional<bool> isNewer(const QString& candidate, const QString& current)
{
    auto left = partsOf(candidate);
    auto right = partsOf(current);
    if (!left || !right)
        return std::nullopt;
    // A vector that is a prefix of another ranks below it, so without the zeros "1.2.0" would
    // count as newer than "1.2". Parts compare as numbers, not as text: {1, 10} is above {1, 9}.
    const size_t length = std::max(left->size(), right->size());
    left->resize(length, 0);
    right->resize(length, 0);
    return *left > *right;
}

} // namespace tolvane::UpdateFeed
