/*
 * Builds transcription errors through one factory for each kind, so that a kind, its description
 * and its diagnostics code stay together. Where there is a provider, message or body behind the
 * description, it is also kept unchanged as the detail, for code that needs more than the text on
 * show.
 */
#include "TolvaneCore/Services/TranscriptionError.h"

#include "TolvaneCore/Text/Characters.h"
#include "TolvanePlatform/Base/Localized.h"

namespace tolvane {

using Name = DiagnosticsCode::Name;

TranscriptionError::TranscriptionError(Kind kind, QString description, DiagnosticsCode code, QString detail)
    : CodedError(std::move(description), code), m_kind(kind), m_detail(std::move(detail))
{}

TranscriptionError TranscriptionError::missingKey(const QString& provider)
{
    return {
        Kind::missingKey, localized("The API key for %1 is missing").arg(provider), {Name::sttMissingKey}, provider};
}

TranscriptionError TranscriptionError::connection(const QString& message)
{
    return {Kind::connection, localized("Connection: %1").arg(message), {Name::sttConnection}, message};
}

TranscriptionError TranscriptionError::server(const QString& message)
{
    return {Kind::server, "Server: " + message, {Name::sttServer}, message};
}

TranscriptionError TranscriptionError::http(int status, const QString& body)
{
    // Only the description is cut. A body of 5,000 characters with status 404 is described as
    // "HTTP 404: " and its first 200 characters, while the detail keeps all of it and the
    // diagnostics code holds the status.
    constexpr int shownCharacters = 200;
    const QString description = "HTTP " + QString::number(status) + ": " + Text::prefix(body, shownCharacters);
    return {Kind::http, description, {Name::sttHTTP, status}, body};
}

TranscriptionError TranscriptionError::connectTimeout()
{
    const QString description = localized("Connecting to the transcription service took too long");
    return {Kind::connectTimeout, description, {Name::sttConnectTimeout}};
}

TranscriptionError TranscriptionError::notStarted()
{
    return {Kind::notStarted, localized("The transcription session didn't start"), {Name::sttNotStarted}};
}

// Built on Error rather than CodedError, so it passes no diagnostics code along.
LiveTextPaused::LiveTextPaused() : Error(localized("live text paused until the 1st")) {}

} // namespace tolvane
