/*
 * Turns a PCM buffer into text through a remote job: it uploads the audio as a WAV file, creates a
 * job for that file, polls until the job completes and joins the tokens of its transcript. Each
 * step needs the id or path that the previous one gave. request() adds the key and the base
 * address, and json() turns an unsuccessful status into an exception, so the steps handle only
 * good answers. The deadline is checked only between polls; a single request is bounded by its
 * idle limit and the stop token.
 */
#include "TolvaneCore/Services/SonioxTranscriber.h"

#include "TolvaneCore/Audio/PCM.h"
#include "TolvaneCore/Services/AudioForm.h"
#include "TolvaneCore/Services/ServiceAddresses.h"
#include "TolvaneCore/Services/ServiceAnswer.h"
#include "TolvaneCore/Services/Timeout.h"
#include "TolvaneCore/Storage/Json.h"
#include "TolvaneCore/Text/Whitespace.h"
#include "TolvanePlatform/Net/Urls.h"

#include <QScopeGuard>

namespace tolvane {
namespace {

constexpr Seconds patience = 30s;
constexpr Seconds pollEvery = 300ms;

QString pathOf(const QString& collection, const QString& id, const char* whenUnusable)
{
    // The id comes from the service's answer, so one that cannot stand as a path segment ends the
    // call here, with the caller's message, before a URL is built from it.
    const auto segment = Urls::pathSegment(id);
    if (!segment)
        throw TranscriptionError::server(whenUnusable);
    return collection + u'/' + *segment;
}

} // namespace

SonioxTranscriber::SonioxTranscriber(std::optional<QString> apiKey, QString model, HttpSession& session, Clock& clock)
    : m_apiKey(std::move(apiKey).value_or(QString())), m_model(std::move(model)),
      m_base(Urls::appending(ServiceAddresses::current().soniox, "v1/")), m_session(session), m_clock(clock)
{}

TranscriptResult SonioxTranscriber::transcribe(const QByteArray& pcm, const TranscriptionConfig& config,
                                               Seconds timeout, const std::stop_token& stop)
{
    if (m_apiKey.isEmpty())
        throw TranscriptionError::missingKey("Soniox");
    // The larger of the two wins: a timeout of 5 s becomes 30 s, and one of 60 s stays. Counting
    // starts before the upload, so a slow upload leaves less time for polling.
    const QDateTime deadline = dateAfter(m_clock.now(), std::max(clampedTimeout(timeout), patience));

    const QString fileID = upload(PCM::wav(pcm, config.sampleRate), stop);
    const QString filePath = pathOf("files", fileID, "Soniox: no file id");
    // Set up as soon as the file has a path, so the audio is deleted on a normal return and on any
    // later exception alike. The guard refers to `filePath`, which must therefore be declared
    // before it.
    const auto deleteFile = qScopeGuard([&] { m_session.sendAndForget(request("DELETE", filePath)); });

    const QString jobPath = pathOf("transcriptions", createJob(fileID, config, stop), "Soniox: no transcription id");
    waitUntilCompleted(jobPath, deadline, stop);
    const QString text = fetchText(jobPath, stop);
    // The job may go only after its text has been fetched, because the transcript is read from a
    // path under the job. The file follows when the guard runs on return.
    m_session.sendAndForget(request("DELETE", jobPath));
    return {text, false, id(), PCM::seconds(pcm, config.sampleRate)};
}

HttpRequest SonioxTranscriber::request(const QByteArray& method, const QString& path) const
{
    return {.method = method,
            .url = Urls::appending(m_base, path),
            .headers = {{"Authorization", "Bearer " + m_apiKey}},
            .idleLimit = patience};
}

QJsonObject SonioxTranscriber::json(const HttpRequest& request, const std::stop_token& stop)
{
    const HttpResponse response = m_session.send(request, stop);
    if (!response.isSuccess())
        throw TranscriptionError::http(response.status, response.text());
    return Json::parse(response.body).toObject();
}

QString SonioxTranscriber::upload(const QByteArray& wav, const std::stop_token& stop)
{
    MultipartForm form = makeAudioForm();
    form.addFile("file", "audio.wav", "audio/wav", {wav});
    HttpRequest post = request("POST", "files");
    // Has to be read before finish(), which consumes the form. It carries the boundary that
    // separates the parts of the body.
    post.headers["Content-Type"] = form.contentType();
    post.body = std::move(form).finish();
    // A missing id, or one that is not a string, becomes an empty string here, and judging it is
    // left to pathOf().
    return json(post, stop).value(u"id").toString();
}

QString SonioxTranscriber::createJob(const QString& fileID, const TranscriptionConfig& config,
                                     const std::stop_token& stop)
{
    HttpRequest post = request("POST", "transcriptions");
    post.headers["Content-Type"] = "application/json";
    post.body = Json::serialize(QJsonObject{
        {"model", m_model},
        {"file_id", fileID},
        {"language_hints", QJsonArray::fromStringList(config.languageCodes)},
        {"context", QJsonObject{{"terms", QJsonArray::fromStringList(config.keyterms)}}},
    });
    return json(post, stop).value(u"id").toString();
}

void SonioxTranscriber::waitUntilCompleted(const QString& jobPath, const QDateTime& deadline,
                                           const std::stop_token& stop)
{
    while (true) {
        const QJsonObject job = json(request("GET", jobPath), stop);
        if (job[u"status"] == "completed")
            return;
        if (job[u"status"] == "error")
            throw TranscriptionError::server("Soniox: " + job[u"error_message"].toString("error"));
        // Checked after the status, so a job found completed past the deadline still counts, and
        // there is at least one poll even if the upload used up the time.
        if (m_clock.now() > deadline)
            throw TranscriptionError::connectTimeout();
        m_clock.sleep(pollEvery, stop);
    }
}

QString SonioxTranscriber::fetchText(const QString& jobPath, const std::stop_token& stop)
{
    const auto tokens = ServiceAnswer::objects(json(request("GET", jobPath + "/transcript"), stop).value(u"tokens"));
    QString text;
    // Tokens are joined with nothing in between, so the spaces between words must come from the
    // tokens. A missing or malformed list gives an empty text rather than an error.
    for (const QJsonObject& token : tokens.value_or(std::vector<QJsonObject>()))
        text += token[u"text"].toString();
    return Text::trimmed(text);
}

} // namespace tolvane
