#pragma once

#include "TolvaneCore/Services/ProxyAccount.h"
#include "TolvaneCore/Services/TranscriptJobMemory.h"

#include <functional>

namespace tolvane {

/// How AssemblyAI's transcript jobs are reached, and so what each request looks like: directly with the user's key, or
/// through the account service.
class AssemblyAIRoute {
public:
    [[nodiscard]] static AssemblyAIRoute direct(const QString& apiKey);
    [[nodiscard]] static AssemblyAIRoute account(const ProxyAccount& account);

    [[nodiscard]] bool isAccount() const { return m_isAccount; }

    /// The account service is told how long the audio is and what it belongs to, so only its route asks for `length`.
    [[nodiscard]] HttpRequest upload(const std::function<Seconds()>& length,
                                     const std::optional<TranscriptJobMemory>& memory) const;
    [[nodiscard]] HttpRequest create(const QString& uploadURL, const QString& language, bool speakers,
                                     const QStringList& terms) const;
    /// Nothing for an id that cannot be part of an address.
    [[nodiscard]] std::optional<HttpRequest> poll(const QString& id) const;

    /// A successful answer's object. Throws what any other status means.
    [[nodiscard]] QJsonObject object(const HttpResponse& response) const;

    bool operator==(const AssemblyAIRoute&) const = default;

private:
    AssemblyAIRoute(bool isAccount, QString authorization, QUrl uploads, QUrl jobs);

    [[nodiscard]] HttpRequest request(const QByteArray& method, const QUrl& url) const;

    bool m_isAccount;
    QString m_authorization;
    QUrl m_uploads;
    QUrl m_jobs;
};

} // namespace tolvane
