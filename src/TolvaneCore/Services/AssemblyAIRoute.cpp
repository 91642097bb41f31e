/*
 * Builds the requests of a transcript job and reads the answers, for either of two routes. A job
 * runs through upload, create and poll: the address that the upload yields goes into create, and
 * the job's id into poll. Both routes share this order and the same Authorization header, but
 * differ in addresses, upload headers and the field names of the job. The class sends nothing
 * itself, so the caller passes each response back to object().
 */
#include "TolvaneCore/Services/AssemblyAIRoute.h"

#include "TolvaneCore/Services/AssemblyAIRequest.h"
#include "TolvaneCore/Services/EpisodeError.h"
#include "TolvaneCore/Services/ServiceAddresses.h"
#include "TolvaneCore/Services/ServiceAnswer.h"
#include "TolvaneCore/Text/Identifiers.h"
#include "TolvaneCore/Text/Numbers.h"
#include "TolvanePlatform/Net/Urls.h"

namespace tolvane {

AssemblyAIRoute::AssemblyAIRoute(bool isAccount, QString authorization, QUrl uploads, QUrl jobs)
    : m_isAccount(isAccount), m_authorization(std::move(authorization)), m_uploads(std::move(uploads)),
      m_jobs(std::move(jobs))
{}

AssemblyAIRoute AssemblyAIRoute::direct(const QString& apiKey)
{
    const QUrl base = ServiceAddresses::current().assemblyAI;
    return {false, apiKey, Urls::appending(base, "v2/upload"), Urls::appending(base, "v2/transcript")};
}

AssemblyAIRoute AssemblyAIRoute::account(const ProxyAccount& account)
{
    return {true, account.authorization(), account.url("v1/assemblyai/upload"),
            account.url("v1/assemblyai/transcripts")};
}

HttpRequest AssemblyAIRoute::request(const QByteArray& method, const QUrl& url) const
{
    return {.method = method, .url = url, .headers = {{"Authorization", m_authorization}}, .idleLimit = 60s};
}

HttpRequest AssemblyAIRoute::upload(const std::function<Seconds()>& length,
                                    const std::optional<TranscriptJobMemory>& memory) const
{
    HttpRequest post = request("POST", m_uploads);
    // Replaces the 60 s from request(), which suits the short calls but not a long recording on a
    // slow line.
    post.idleLimit = 1h;
    post.headers["Content-Type"] = "application/octet-stream";
    // The direct route leaves before `length` is called, so measuring the audio costs nothing
    // there.
    if (!m_isAccount)
        return post;

    const Seconds seconds = length();
    // Also catches a NaN length, and throws before anything is sent.
    if (!(seconds > 0s))
        throw EpisodeError(EpisodeError::Kind::notAudio);
    post.headers["x-audio-seconds"] = Numbers::fixed(seconds.count(), 1);
    // The track name is sent only along with a recording id, since it names a part of that
    // recording.
    if (memory && memory->recordingID) {
        post.headers["x-recording-id"] = uuidText(*memory->recordingID);
        post.headers["x-track-name"] = memory->name;
    }
    return post;
}

HttpRequest AssemblyAIRoute::create(const QString& uploadURL, const QString& language, bool speakers,
                                    const QStringList& terms) const
{
    const QJsonArray keyterms = QJsonArray::fromStringList(AssemblyAIRequest::keyterms(terms));
    QJsonObject job;
    if (m_isAccount) {
        // The account service gets the terms for any language, even as an empty list. The language
        // check below applies to the direct route alone.
        job = {{"upload_url", uploadURL}, {"language", language}, {"speakers", speakers}, {"terms", keyterms}};
    } else {
        job = {{"audio_url", uploadURL},
               {"speech_models", QJsonArray{"universal-2"}},
               {"language_code", language},
               {"speaker_labels", speakers}};
        // Terms for another language are left out quietly, and the job still runs without them.
        if (!keyterms.isEmpty() && AssemblyAIRequest::takesKeyterms(language))
            job.insert("keyterms_prompt", keyterms);
    }

    HttpRequest post = request("POST", m_jobs);
    post.headers["Content-Type"] = "application/json";
    post.body = Json::serialize(job);
    return post;
}

std::optional<HttpRequest> AssemblyAIRoute::poll(const QString& id) const
{
    // The id comes from outside, so it must prove to be a single path segment before it is added;
    // otherwise it could lead to a different address.
    const auto segment = Urls::pathSegment(id);
    return segment ? std::optional(request("GET", Urls::appending(m_jobs, *segment))) : std::nullopt;
}

QJsonObject AssemblyAIRoute::object(const HttpResponse& response) const
{
    // Comes before the statuses below, because on this route a refusal concerns the user's account
    // and not an AssemblyAI key.
    if (m_isAccount)
        ProxyAccount::throwIfRefused(response);
    if (response.isSuccess())
        return ServiceAnswer::object(response.body);
    switch (response.status) {
    case 401: throw EpisodeError(EpisodeError::Kind::wrongKey);
    case 402: throw EpisodeError(EpisodeError::Kind::noCredit);
    case 413: throw EpisodeError(EpisodeError::Kind::tooLarge);
    default:
        // Prefers the service's own words; a 500 without any reads "HTTP 500".
        throw EpisodeError::service(
            ServiceAnswer::errorText(response.body).value_or("HTTP " + QString::number(response.status)));
    }
}

} // namespace tolvane
