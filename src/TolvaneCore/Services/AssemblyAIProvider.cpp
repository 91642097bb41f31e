/*
 * Builds the address of a live transcription connection and creates the sessions that use it.
 * Model, sample rate, languages and key terms all travel in the query, so they are fixed once the
 * socket opens. Credentials are not part of it; the session adds them when it connects.
 */
#include "TolvaneCore/Services/AssemblyAIProvider.h"

#include "TolvaneCore/Services/AssemblyAISession.h"
#include "TolvaneCore/Services/ServiceAddresses.h"
#include "TolvaneCore/Settings/SpokenLanguages.h"
#include "TolvaneCore/Storage/Json.h"
#include "TolvaneCore/Text/Characters.h"
#include "TolvanePlatform/Net/Urls.h"

namespace tolvane {
namespace {

// Overlong terms go first, so that they take up none of the 100 places: 3 of them among 103 terms
// leave the other 100 intact.
QStringList acceptedKeyterms(QStringList terms)
{
    constexpr int longestTerm = 50;
    constexpr int mostTerms = 100;
    terms.removeIf([](const QString& term) { return Text::count(term) > longestTerm; });
    return terms.mid(0, mostTerms);
}

QByteArray jsonArray(const QStringList& texts)
{
    return Json::serialize(QJsonArray::fromStringList(texts));
}

} // namespace

QUrl AssemblyAIProvider::defaultEndpoint()
{
    return Urls::appending(ServiceAddresses::current().assemblyAILive, "v3/ws");
}

QUrl AssemblyAIProvider::connectionURL(const QUrl& endpoint, const QString& model, const TranscriptionConfig& config)
{
    // Each free value is percent-encoded on its own, so an "&" or "+" inside a term cannot be read
    // as part of the query's structure.
    QByteArray query = "speech_model=" + QUrl::toPercentEncoding(model) +
                       "&sample_rate=" + QByteArray::number(config.sampleRate) + "&encoding=pcm_s16le";
    if (const QStringList codes = SpokenLanguages(config.languageCodes).liveStreamCodes(); !codes.isEmpty())
        query += "&language_codes=" + jsonArray(codes).toPercentEncoding();
    if (const QStringList terms = acceptedKeyterms(config.keyterms); !terms.isEmpty())
        query += "&keyterms_prompt=" + jsonArray(terms).toPercentEncoding();

    QUrl url = endpoint;
    url.setQuery(query);
    return url;
}

std::shared_ptr<TranscriptionSession> AssemblyAIProvider::makeSession(const TranscriptionConfig& config)
{
    return std::make_shared<AssemblyAISession>(id(), m_options, config, m_clock);
}

} // namespace tolvane
