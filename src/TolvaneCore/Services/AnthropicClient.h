#pragma once

#include "TolvaneCore/Services/LLMClient.h"
#include "TolvaneCore/Services/ProxyAccount.h"
#include "TolvanePlatform/Base/Clock.h"

namespace tolvane {

/// The Anthropic Messages API: through the account when there is one, else with the user's own key.
class AnthropicClient final : public LLMClient {
public:
    AnthropicClient(std::optional<QString> apiKey, std::optional<ProxyAccount> proxy,
                    HttpSession& session = HttpSession::shared(), Clock& clock = Clock::system());

    /// The thinking type that keeps `model` from thinking, or nothing when it needs none. When the service asks for
    /// another, that one is used for the rest of the process's life.
    [[nodiscard]] static std::optional<QString> thinkingOff(const QString& model);

    [[nodiscard]] const QUrl& endpoint() const { return m_endpoint; }

    LLMResponse complete(const QString& system, const QString& user, const QString& model, int maxTokens,
                         Seconds timeout, const std::stop_token& stop) override;
    void prewarm() override;

private:
    HttpResponse send(QJsonObject message, const std::optional<QString>& thinking, Seconds timeout,
                      const std::stop_token& stop);

    QString m_apiKey;
    std::optional<ProxyAccount> m_proxy;
    QUrl m_endpoint;
    HttpSession& m_session;
    Clock& m_clock;
};

} // namespace tolvane
