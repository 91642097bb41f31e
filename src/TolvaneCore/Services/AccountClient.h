#pragma once

#include "TolvaneCore/Services/SignInError.h"
#include "TolvanePlatform/Net/HttpSession.h"

#include <QJsonObject>

namespace tolvane {

/// The account service's own operations. They fail with `SignInError` or `CheckoutRefusal`, and with nothing else.
class AccountClient {
public:
    explicit AccountClient(QUrl baseURL, HttpSession& session = HttpSession::shared())
        : m_baseURL(std::move(baseURL)), m_session(session)
    {}

    /// The language for the sign-in e-mail: "ro" or "en".
    [[nodiscard]] static QString appLanguage();

    /// Has a sign-in code sent to `email`.
    void start(const QString& email, const QString& language, const std::stop_token& stop) const;
    /// Exchanges the code for a session token. `device` is a name for this computer.
    [[nodiscard]] QString verify(const QString& email, const QString& code, const QString& device,
                                 const std::stop_token& stop) const;
    /// Never fails: the user is signed out here whatever the service says.
    void signOut(const QString& token, const std::stop_token& stop) const;
    void deleteAccount(const QString& token, const std::stop_token& stop) const;

    /// Pages for the browser; always http or https.
    [[nodiscard]] QUrl checkoutURL(const QString& token, const QString& plan, const QString& interval,
                                   const std::stop_token& stop) const;
    [[nodiscard]] QUrl portalURL(const QString& token, const std::stop_token& stop) const;

private:
    QJsonObject post(const QString& path, const QJsonObject& body, const std::optional<QString>& token,
                     const std::stop_token& stop) const;

    QUrl m_baseURL;
    HttpSession& m_session;
};

} // namespace tolvane
