/*
 * Builds the errors of the language model client. The constructor is private, so an error is made
 * by one of the factories, each of which pairs a kind with its own diagnostics code and message.
 */
#include "TolvaneCore/Services/LLMError.h"

#include "TolvaneCore/Text/Characters.h"
#include "TolvanePlatform/Base/Localized.h"

namespace tolvane {

using Name = DiagnosticsCode::Name;

LLMError::LLMError(Kind kind, QString description, DiagnosticsCode code, QString detail)
    : CodedError(std::move(description), code), m_kind(kind), m_detail(std::move(detail))
{}

LLMError LLMError::http(int status, const QString& body)
{
    constexpr int shownCharacters = 200;
    // Keeps a long body out of the message, while the detail holds all of it. Status 429 with the
    // body "busy" reads "Anthropic HTTP 429: busy", and `status` gets the 429 back from the
    // diagnostics code.
    const QString start = Text::prefix(body, shownCharacters);
    return {Kind::http, "Anthropic HTTP " + QString::number(status) + ": " + start, {Name::llmHTTP, status}, body};
}

LLMError LLMError::badResponse(const QString& detail)
{
    const QString description = localized("Unexpected answer from Anthropic: %1").arg(detail);
    return {Kind::badResponse, description, {Name::llmBadResponse}, detail};
}

LLMError LLMError::missingKey()
{
    return {Kind::missingKey, localized("The Anthropic key is missing"), {Name::llmMissingKey}};
}

LLMError LLMError::timeout()
{
    return {Kind::timeout, localized("Claude didn't answer in time"), {Name::llmTimeout}};
}

LLMError LLMError::truncated()
{
    return {Kind::truncated, localized("Claude's answer was cut off before the end."), {Name::llmTruncated}};
}

} // namespace tolvane
