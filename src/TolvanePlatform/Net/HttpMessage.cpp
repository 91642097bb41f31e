/*
 * Checks header values before a request is sent, and looks up single headers of an answer.
 */
#include "TolvanePlatform/Net/HttpMessage.h"

#include "TolvanePlatform/Base/Error.h"
#include "TolvanePlatform/Base/Localized.h"

#include <algorithm>

namespace tolvane {

void checkHeaders(const HttpHeaders& headers)
{
    // A NUL is refused too, since it would end the value early as a C string.
    const auto endsTheLine = [](QChar unit) { return unit == u'\r' || unit == u'\n' || unit.isNull(); };
    for (const auto& header : headers) {
        if (std::ranges::any_of(header.second, endsTheLine))
            throw PlatformError(PlatformError::Domain::data, 0,
                                localized("The request wasn't sent: a key or name in it holds a line break."));
    }
}

std::optional<QString> HttpResponse::header(const QByteArray& lowerCaseName) const
{
    // The map compares bytes, so a name with capitals finds nothing here.
    const auto found = headers.find(lowerCaseName);
    return found == headers.end() ? std::nullopt : std::optional(found->second);
}

QString HttpResponse::mimeType() const
{
    // "text/html; charset=utf-8" gives "text/html".
    return header("content-type").value_or(QString()).section(u';', 0, 0).trimmed();
}

} // namespace tolvane
