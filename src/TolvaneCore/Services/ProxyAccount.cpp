/*
 * Finds invite codes in free text, turns refusal statuses into AccountError and fetches the
 * account's usage. usage() asks for a refusal first, so 401, 402 and 403 surface as AccountError,
 * and any other status but 200 as a TranscriptionError that carries the body.
 */
#include "TolvaneCore/Services/ProxyAccount.h"

#include "TolvaneCore/Services/ServiceAddresses.h"
#include "TolvaneCore/Services/ServiceAnswer.h"
#include "TolvaneCore/Services/TranscriptionError.h"
#include "TolvaneCore/Storage/Json.h"
#include "TolvaneCore/Text/Pattern.h"
#include "TolvanePlatform/Net/Urls.h"

namespace tolvane {

QUrl ProxyAccount::defaultBaseURL()
{
    return ServiceAddresses::current().account;
}

std::optional<QString> ProxyAccount::inviteCode(const QString& text)
{
    // The text is upper-cased before matching, so the pattern needs no lower case. Each of the
    // four groups may follow any run of spaces, hyphens or Unicode dashes, or none: "qx ab12
    // cd34-ef56gh78" gives "QX-AB12-CD34-EF56-GH78".
    static const Pattern code("QX" + QString(R"([\s\-\x{2010}-\x{2015}\x{2212}]*([A-Z0-9]{4}))").repeated(4));
    const auto match = code.firstMatch(text.toUpper());
    if (!match)
        return std::nullopt;
    // Captured text 0 is the whole match, so it is dropped and only the four groups are joined.
    return "QX-" + match->capturedTexts().sliced(1).join(u'-');
}

std::optional<AccountError> ProxyAccount::accountError(int status, const QByteArray& body)
{
    using enum AccountError::Kind;
    if (status == 403)
        return AccountError(revoked);
    if (status != 401 && status != 402)
        return std::nullopt;

    // A body without a readable error text matches none of the names below, so a bare 401 becomes
    // invalidCode and a bare 402 limitReached.
    const QString code = ServiceAnswer::errorText(body).value_or(QString());
    if (status == 401)
        return AccountError(code == u"session_ended" ? signedOut : invalidCode);
    if (code == u"access_ended")
        return AccountError(accessEnded);
    return AccountError(code == u"meeting_hours" ? meetingHoursUsed : limitReached);
}

void ProxyAccount::throwIfRefused(const HttpResponse& response)
{
    if (const auto refusal = accountError(response.status, response.body))
        throw AccountError(*refusal);
}

QUrl ProxyAccount::url(const QString& path) const
{
    return Urls::appending(baseURL, path);
}

ProxyAccount::Usage ProxyAccount::usage(HttpSession& session, const std::stop_token& stop) const
{
    const HttpResponse response =
        session.send({.url = url("v1/me"), .headers = {{"Authorization", authorization()}}, .idleLimit = 8s}, stop);
    throwIfRefused(response);
    if (response.status != 200)
        throw TranscriptionError::http(response.status, response.text());
    return Json::fromBytes<Usage>(response.body);
}

} // namespace tolvane
