#pragma once

#include "TolvaneCore/Services/AccountError.h"
#include "TolvaneCore/Services/AccountUsage.h"
#include "TolvanePlatform/Net/HttpSession.h"

namespace tolvane {

/// The user's account at the service that relays speech and language calls for those without keys of their own.
struct ProxyAccount {
    using Usage = AccountUsage;

    QUrl baseURL;
    /// The session token of an e-mail sign-in, or an invite code.
    QString credential;

    [[nodiscard]] static QUrl defaultBaseURL();

    /// The invite code somewhere in `text`, however it was typed, as "QX-AAAA-BBBB-CCCC-DDDD".
    [[nodiscard]] static std::optional<QString> inviteCode(const QString& text);

    /// The refusal that a relayed call's answer means, if any.
    [[nodiscard]] static std::optional<AccountError> accountError(int status, const QByteArray& body);
    /// Throws that refusal. Every relaying client calls this before it looks at an answer.
    static void throwIfRefused(const HttpResponse& response);

    [[nodiscard]] QUrl url(const QString& path) const;
    /// The "Authorization" header of every relayed request.
    [[nodiscard]] QString authorization() const { return "Bearer " + credential; }

    [[nodiscard]] Usage usage(HttpSession& session, const std::stop_token& stop) const;

    bool operator==(const ProxyAccount&) const = default;
};

} // namespace tolvane
