/*
 * Carries out the account operations as JSON requests to the service. They all go through post(),
 * which adds the token if there is one, sends the request and turns a failed one into an
 * exception; verify() and pageIn() then check that the answer holds what they need. The client
 * keeps only a reference to its HttpSession, so the session must outlive it.
 */
#include "TolvaneCore/Services/AccountClient.h"

#include "TolvaneCore/Services/ServiceAnswer.h"
#include "TolvaneCore/Storage/Json.h"
#include "TolvanePlatform/Base/Result.h"
#include "TolvanePlatform/Net/Urls.h"

#include <QLocale>

namespace tolvane {
namespace {

using enum SignInError::Kind;

// The two checkout codes are tested apart from the table because they throw another type. A code
// found in neither place becomes serverProblem.
[[noreturn]] void throwRefusal(const QString& code)
{
    static const std::map<QString, SignInError::Kind> kinds{
        {"invalid_email", invalidEmail},        {"wrong_code", wrongCode},
        {"code_expired", codeExpired},          {"too_many_attempts", tooManyAttempts},
        {"too_many_requests", tooManyRequests}, {"session_ended", sessionEnded},
    };
    if (code == u"already_subscribed")
        throw CheckoutRefusal(CheckoutRefusal::Kind::alreadySubscribed);
    if (code == u"checkout_in_progress")
        throw CheckoutRefusal(CheckoutRefusal::Kind::inProgress);
    const auto found = kinds.find(code);
    throw SignInError(found == kinds.end() ? serverProblem : found->second);
}

QUrl pageIn(const QJsonObject& answer)
{
    // The desktop would open a file or start a program for other schemes.
    QUrl url(answer[u"url"].toString());
    if (!Urls::isWeb(url))
        throw SignInError(serverProblem);
    return url;
}

} // namespace

QString AccountClient::appLanguage()
{
    // Only the user's first language counts: "ro-RO" gives "ro", while "de-DE" followed by "ro-RO"
    // gives "en". value(0) also copes with an empty list, where first() would not.
    return QLocale().uiLanguages().value(0).startsWith(u"ro") ? "ro" : "en";
}

void AccountClient::start(const QString& email, const QString& language, const std::stop_token& stop) const
{
    // There is no session before verify(), so no token is sent.
    post("v1/auth/start", {{"email", email}, {"language", language}}, std::nullopt, stop);
}

QString AccountClient::verify(const QString& email, const QString& code, const QString& device,
                              const std::stop_token& stop) const
{
    const QJsonObject answer =
        post("v1/auth/verify", {{"email", email}, {"code", code}, {"device", device}}, std::nullopt, stop);
    // toString() would turn a missing token into an empty string, which the caller would then take
    // for a session.
    if (!answer[u"token"].isString())
        throw SignInError(serverProblem);
    return answer[u"token"].toString();
}

void AccountClient::signOut(const QString& token, const std::stop_token& stop) const
{
    // Result takes up whatever post() throws, and std::ignore drops it on purpose.
    std::ignore = Result<void>::of([&] { post("v1/auth/signout", {}, token, stop); });
}

void AccountClient::deleteAccount(const QString& token, const std::stop_token& stop) const
{
    post("v1/account/delete", {}, token, stop);
}

QUrl AccountClient::checkoutURL(const QString& token, const QString& plan, const QString& interval,
                                const std::stop_token& stop) const
{
    return pageIn(post("v1/billing/checkout", {{"plan", plan}, {"interval", interval}}, token, stop));
}

QUrl AccountClient::portalURL(const QString& token, const std::stop_token& stop) const
{
    return pageIn(post("v1/billing/portal", {}, token, stop));
}

QJsonObject AccountClient::post(const QString& path, const QJsonObject& body, const std::optional<QString>& token,
                                const std::stop_token& stop) const
{
    HttpRequest request{
        .method = "POST",
        .url = Urls::appending(m_baseURL, path),
        .headers = {{"Content-Type", "application/json"}},
        .body = Json::serialize(body),
        .idleLimit = 15s,
    };
    if (token)
        request.headers["Authorization"] = "Bearer " + *token;

    HttpResponse response;
    // Only the sending is inside the try block, so that a refusal thrown further down isn't
    // mistaken for a lost connection.
    try {
        response = m_session.send(request, stop);
    } catch (const Error&) {
        throw SignInError(noInternet);
    }
    // Other success codes such as 204 count as refusals too. Without an error text the code is
    // empty, which the table doesn't list, so it ends as serverProblem.
    if (response.status != 200)
        throwRefusal(ServiceAnswer::errorText(response.body).value_or(QString()));
    return ServiceAnswer::object(response.body);
}

} // namespace tolvane
