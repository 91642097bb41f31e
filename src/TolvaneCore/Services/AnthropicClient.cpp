/*
 * Sends one prompt to the Messages API and turns the answer into text, token counts and a stop
 * reason. A call builds the message once, picks a thinking type for the model and sends both. If
 * the service refuses with a 400 that names another thinking type, that type is remembered for the
 * process and the same message is sent once more within what is left of the time. Only then are
 * refusals and other statuses turned into errors. The remembered types are shared by all clients,
 * so they sit behind a mutex.
 */
#include "TolvaneCore/Services/AnthropicClient.h"

#include "TolvaneCore/Services/ServiceAddresses.h"
#include "TolvaneCore/Services/ServiceAnswer.h"
#include "TolvaneCore/Services/Timeout.h"
#include "TolvaneCore/Storage/Json.h"
#include "TolvaneCore/Text/Pattern.h"
#include "TolvaneCore/Text/Whitespace.h"
#include "TolvanePlatform/Net/Urls.h"

#include <mutex>

namespace tolvane {
namespace {

/// So that a late refusal still gets one real attempt.
constexpr Seconds leastRetryBudget = 0.5s;

/// The thinking types that the service has asked for, by model.
class ThinkingOverrides {
public:
    static ThinkingOverrides& shared()
    {
        // Created on first use and deliberately not deleted, so a call that is still running while
        // the process exits does not meet a destroyed map.
        static auto* const overrides = new ThinkingOverrides;
        return *overrides;
    }

    std::optional<QString> get(const QString& model)
    {
        const std::scoped_lock lock(m_mutex);
        const auto found = m_types.find(model);
        // Hands out a copy, which stays valid after the lock is released even if another thread
        // sets a new type.
        return found == m_types.end() ? std::nullopt : std::optional(found->second);
    }

    void set(const QString& model, const QString& type)
    {
        const std::scoped_lock lock(m_mutex);
        m_types[model] = type;
    }

private:
    std::mutex m_mutex;
    std::map<QString, QString> m_types;
};

// Reads the type out of a refusal: a 400 that says `send "thinking": {"type": "adaptive"}` gives
// "adaptive". Other statuses and wordings give nothing, and so no second attempt.
std::optional<QString> thinkingTypeAskedFor(const HttpResponse& response)
{
    // The quotes are escaped where the message stands inside a JSON string.
    static const Pattern request(R"(send \\?"thinking\\?": \{\\?"type\\?": \\?"([a-z_]+)\\?"\})");
    if (response.status != 400)
        return std::nullopt;
    const auto match = request.firstMatch(response.text());
    return match ? std::optional(match->captured(1)) : std::nullopt;
}

QJsonObject messageOf(const QString& system, const QString& user, const QString& model, int maxTokens)
{
    // The system prompt is sent as a block rather than a plain string because only a block can
    // carry the cache mark, which lets calls that repeat the prompt read it from the service's
    // cache.
    const QJsonObject cachedSystem{
        {"type", "text"}, {"text", system}, {"cache_control", QJsonObject{{"type", "ephemeral"}}}};
    return {
        {"model", model},
        {"max_tokens", maxTokens},
        {"system", QJsonArray{cachedSystem}},
        {"messages", QJsonArray{QJsonObject{{"role", "user"}, {"content", user}}}},
    };
}

TokenUsage usageOf(const QJsonObject& usage)
{
    return {
        .input = usage[u"input_tokens"].toInteger(),
        .output = usage[u"output_tokens"].toInteger(),
        .cacheWrite = usage[u"cache_creation_input_tokens"].toInteger(),
        .cacheRead = usage[u"cache_read_input_tokens"].toInteger(),
    };
}

LLMResponse readAnswer(const QByteArray& body, const QString& requestedModel)
{
    const QJsonObject answer = Json::parse(body).toObject();
    const auto blocks = ServiceAnswer::objects(answer[u"content"]);
    if (!blocks)
        throw LLMError::badResponse("no content");

    QString text;
    QStringList types;
    // Text blocks are joined in order and others, such as thinking, are left out. Their types are
    // still collected, so that an answer without text can say what it held instead.
    for (const QJsonObject& block : *blocks) {
        if (const auto type = ServiceAnswer::text(block[u"type"]))
            types.append(*type);
        if (block[u"type"] == "text")
            text += block[u"text"].toString();
    }

    const auto stopReason = ServiceAnswer::text(answer[u"stop_reason"]);
    if (Text::isBlank(text))
        throw LLMError::badResponse(
            QString("empty text (stop_reason=%1, blocks=[%2])").arg(stopReason.value_or("?"), types.join(u',')));
    return {text, usageOf(answer[u"usage"].toObject()), answer[u"model"].toString(requestedModel), stopReason};
}

} // namespace

// The endpoint is worked out from `m_proxy`, since `proxy` has been moved from by then. This
// relies on `m_proxy` being declared before `m_endpoint`.
AnthropicClient::AnthropicClient(std::optional<QString> apiKey, std::optional<ProxyAccount> proxy, HttpSession& session,
                                 Clock& clock)
    : m_apiKey(std::move(apiKey).value_or(QString())), m_proxy(std::move(proxy)),
      m_endpoint(m_proxy ? m_proxy->url("v1/anthropic/messages")
                         : Urls::appending(ServiceAddresses::current().anthropic, "v1/messages")),
      m_session(session), m_clock(clock)
{}

std::optional<QString> AnthropicClient::thinkingOff(const QString& model)
{
    // What the service asked for outranks the guess from the name below.
    if (auto learned = ThinkingOverrides::shared().get(model))
        return learned;
    if (model.contains(u"-4-") || model.contains(u"-4."))
        return std::nullopt;
    return "disabled";
}

LLMResponse AnthropicClient::complete(const QString& system, const QString& user, const QString& model, int maxTokens,
                                      Seconds timeout, const std::stop_token& stop)
{
    if (!m_proxy && m_apiKey.isEmpty())
        throw LLMError::missingKey();

    // Fixed before the first attempt, so that the retry gets only the rest. With a timeout of 10
    // s, a refusal after 8 s leaves 2 s; one after 9.8 s leaves 0.2 s, which is raised to 0.5 s.
    const Seconds end = m_clock.uptime() + clampedTimeout(timeout);
    const QJsonObject message = messageOf(system, user, model, maxTokens);
    const auto thinking = thinkingOff(model);
    HttpResponse response = send(message, thinking, timeout, stop);

    // Being asked for the type that was just sent means a repeat would not help, so the refusal is
    // reported as it stands.
    if (const auto asked = thinkingTypeAskedFor(response); asked && asked != thinking) {
        ThinkingOverrides::shared().set(model, *asked);
        response = send(message, asked, std::max(end - m_clock.uptime(), leastRetryBudget), stop);
    }

    if (m_proxy)
        ProxyAccount::throwIfRefused(response);
    if (response.status != 200)
        throw LLMError::http(response.status, response.text());
    return readAnswer(response.body, model);
}

void AnthropicClient::prewarm()
{
    // Goes to the same address as the real calls, but carries neither a key nor a message.
    m_session.sendAndForget({.method = "HEAD", .url = m_endpoint, .idleLimit = 5s});
}

// Takes the message by value, so that adding the thinking type leaves the caller's copy unchanged
// for a retry with another type.
HttpResponse AnthropicClient::send(QJsonObject message, const std::optional<QString>& thinking, Seconds timeout,
                                   const std::stop_token& stop)
{
    if (thinking)
        message.insert("thinking", QJsonObject{{"type", *thinking}});

    HttpRequest request{
        .method = "POST",
        .url = m_endpoint,
        .headers = {{"anthropic-version", "2023-06-01"}, {"content-type", "application/json"}},
        .body = Json::serialize(message),
        .idleLimit = idleLimitWithin(timeout),
    };
    if (m_proxy)
        request.headers["Authorization"] = m_proxy->authorization();
    else
        request.headers["x-api-key"] = m_apiKey;

    // Holds the request by reference, so it must not run on after this method has returned.
    const auto exchange = [&](const std::stop_token& limited) { return m_session.send(request, limited); };
    return withTimeout(timeout, LLMError::timeout(), exchange, stop, m_clock);
}

} // namespace tolvane
