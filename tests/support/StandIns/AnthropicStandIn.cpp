/*
 * Turns a messages request into a Prompt and answers with whatever the current writer function
 * makes of it. The key is checked before the prompt is read, and a prompt lacking a needed part is
 * refused before the writer runs. prompts() applies the same promptOf() to the recorded requests,
 * so refused ones show up there too.
 */
#include "support/StandIns/AnthropicStandIn.h"

#include <QJsonArray>

namespace tolvane {
namespace {

constexpr const char* messages = "POST /v1/messages";

AnthropicStandIn::Prompt promptOf(const Received& request)
{
    const QJsonObject body = request.json();
    const QJsonValue turn = body[u"messages"][0];
    // Missing members become empty strings or 0 instead of failing. A first message whose role is
    // not "user" leaves the user text empty, which answer() refuses with 400.
    return {body[u"system"][0][u"text"].toString(), turn[u"role"] == "user" ? turn[u"content"].toString() : QString(),
            body[u"model"].toString(), body[u"max_tokens"].toInt()};
}

} // namespace

// "a <transcript>b</transcript> c" gives "b"; without tags both sections return the whole text.
AnthropicStandIn::AnthropicStandIn()
    : m_writer(
          [](const Prompt& prompt) { return prompt.user.section("<transcript>", -1).section("</transcript>", 0, 0); })
{}

Reply AnthropicStandIn::message(const QString& text, const QString& stopReason)
{
    return Reply::json({
        {"content", QJsonArray{QJsonObject{{"type", "text"}, {"text", text}}}},
        {"stop_reason", stopReason},
        {"usage", QJsonObject{{"input_tokens", 10}, {"output_tokens", 5}, {"cache_read_input_tokens", 1000}}},
    });
}

void AnthropicStandIn::setAnswer(const QString& text)
{
    answerWith([text](const Prompt&) { return text; });
}

std::vector<AnthropicStandIn::Prompt> AnthropicStandIn::prompts() const
{
    std::vector<Prompt> prompts;
    std::ranges::transform(requests(messages), std::back_inserter(prompts), promptOf);
    return prompts;
}

Reply AnthropicStandIn::answer(const Received& request)
{
    if (!request.is(messages))
        return HttpStandIn::answer(request);
    if (request.header("x-api-key") != key)
        return Reply::error(401, "authentication_error");
    const Prompt prompt = promptOf(request);
    if (request.header("anthropic-version") != u"2023-06-01" || prompt.model.isEmpty() || prompt.maxTokens < 1 ||
        prompt.user.isEmpty())
        return Reply::error(400, "invalid_request_error");
    return message(m_writer.get()(prompt));
}

} // namespace tolvane
