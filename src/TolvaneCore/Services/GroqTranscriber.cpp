/*
 * Transcribes a buffer by splitting it into pieces, sending them in parallel and joining their
 * texts in the original order. For each piece, `transcribeOne` builds a prompt and a WAV upload,
 * sends it through `sendPatiently` and drops a text that only echoes the prompt. Requests go
 * either through the account's proxy or straight to the service with the user's key, which decides
 * the address, the headers and the checks on the answer. A live session is a buffered one around a
 * copy of this object.
 */
#include "TolvaneCore/Services/GroqTranscriber.h"

#include "TolvaneCore/Audio/PCM.h"
#include "TolvaneCore/Services/AudioForm.h"
#include "TolvaneCore/Services/BufferedBatchSession.h"
#include "TolvaneCore/Services/ServiceAddresses.h"
#include "TolvaneCore/Services/Timeout.h"
#include "TolvaneCore/Storage/Json.h"
#include "TolvaneCore/Text/Characters.h"
#include "TolvaneCore/Text/Numbers.h"
#include "TolvaneCore/Text/Unicode.h"
#include "TolvaneCore/Text/Whitespace.h"
#include "TolvanePlatform/Base/Parallel.h"
#include "TolvanePlatform/Net/Urls.h"

namespace tolvane {
namespace {

constexpr Seconds longestPiece = 480s;
constexpr Seconds quietPointSearch = 15s;
constexpr int longestPrompt = 600;
// Not counting the first attempt, so a piece is sent at most four times.
constexpr int mostResends = 3;

/// How long a busy service asked us to wait, if that is worth waiting for.
std::optional<Seconds> retryDelay(const HttpResponse& response)
{
    constexpr Seconds longestDelay = 20s;
    const auto seconds = Numbers::parseDouble(response.header("retry-after").value_or(QString()));
    // A 429 that asks for 7 s is waited out. One that asks for 60 s is not, and the response goes
    // back to the caller at once.
    if (response.status == 429 && seconds && *seconds >= 0 && *seconds <= longestDelay.count())
        return Seconds(*seconds);
    return std::nullopt;
}

/// Given silence, the model tends to repeat its prompt. A short text may well be a term that was really said.
bool repeatsPrompt(const QString& text, const QString& prompt)
{
    constexpr int shortestRepeat = 21;
    // Both sides are composed first, because a letter such as "ă" can be stored as one code point
    // or as two, which would not match. A text of 20 characters is kept even if the prompt
    // contains it.
    return Text::count(text) >= shortestRepeat && Text::composed(prompt).contains(Text::composed(text));
}

} // namespace

GroqTranscriber::GroqTranscriber(Options options, HttpSession& session, Clock& clock)
    : m_options(std::move(options)),
      m_endpoint(m_options.proxy ? m_options.proxy->url("v1/groq/transcriptions")
                                 : Urls::appending(ServiceAddresses::current().groq, "openai/v1/audio/transcriptions")),
      m_session(session), m_clock(clock)
{}

QString GroqTranscriber::prompt(const QStringList& keyterms, const SpokenLanguages& languages)
{
    QString text;
    if (languages.profile() != SpokenLanguages::Profile::other)
        text = "Salut, am un meeting azi, deci hai să facem un reel pentru Instagram.";
    for (const QString& term : keyterms) {
        // Without an opening sentence, the terms "Ana" and "Bob" give "Ana, Bob,". The first term
        // that would pass the limit ends the list, even if a later one is short enough, so the
        // most important terms belong in front.
        QString longer = (text.isEmpty() ? term : text + u' ' + term) + u',';
        if (Text::count(longer) > longestPrompt)
            break;
        text = std::move(longer);
    }
    return text;
}

std::shared_ptr<TranscriptionSession> GroqTranscriber::makeSession(const TranscriptionConfig& config)
{
    // The session owns a copy and can outlive this object, but not the HTTP session and the clock,
    // which the copy holds by reference.
    return std::make_shared<BufferedBatchSession>(std::make_shared<GroqTranscriber>(*this), config);
}

TranscriptResult GroqTranscriber::transcribe(const QByteArray& pcm, const TranscriptionConfig& config, Seconds timeout,
                                             const std::stop_token& stop)
{
    if (!m_options.proxy && m_options.apiKey.value_or(QString()).isEmpty())
        throw TranscriptionError::missingKey("Groq");

    const auto pieces = PCM::split(pcm, longestPiece, quietPointSearch, config.sampleRate);
    std::vector<QString> texts(pieces.size());
    forEachInParallel(pieces.size(), pieces.size(), stop, [&](std::size_t index, const std::stop_token& pieceStop) {
        // Each task writes only its own slot, so no lock is needed and the texts stay in order
        // whichever piece finishes first.
        texts[index] = transcribeOne(pieces[index], config, timeout, pieceStop);
    });
    // Silent pieces and echoed prompts leave empty texts, which would put double spaces into the
    // result.
    std::erase(texts, QString());
    return {QStringList(texts.begin(), texts.end()).join(u' '), false, id(), PCM::seconds(pcm, config.sampleRate)};
}

QString GroqTranscriber::transcribeOne(QByteArrayView pcm, const TranscriptionConfig& config, Seconds timeout,
                                       const std::stop_token& stop)
{
    const QString promptText = prompt(config.keyterms, SpokenLanguages(config.languageCodes));
    const HttpResponse response = sendPatiently(requestFor(pcm, config, promptText), timeout, stop);
    // Comes before the general status check, which would otherwise report a refusal by the account
    // service as a plain HTTP error.
    if (m_options.proxy)
        ProxyAccount::throwIfRefused(response);
    if (response.status != 200)
        throw TranscriptionError::http(response.status, response.text());

    const QJsonValue answer = Json::parse(response.body).toObject().value(u"text");
    // An empty text is valid and means that nothing was heard. Only a missing or non-text value is
    // an error.
    if (!answer.isString())
        throw TranscriptionError::server("Groq: no text in response");
    const QString text = Text::trimmed(answer.toString());
    return repeatsPrompt(text, promptText) ? QString() : text;
}

HttpRequest GroqTranscriber::requestFor(QByteArrayView pcm, const TranscriptionConfig& config,
                                        const QString& promptText) const
{
    MultipartForm form = makeAudioForm();
    form.addField("model", m_options.model);
    form.addField("response_format", "json");
    form.addField("temperature", "0");
    if (!promptText.isEmpty())
        form.addField("prompt", promptText);
    // With several languages, naming one would be wrong for the others, so the field is left out.
    if (config.languageCodes.size() == 1)
        form.addField("language", config.languageCodes.first());
    form.addFile("file", "dictation.wav", "audio/wav", {PCM::wavHeader(pcm, config.sampleRate), pcm});

    HttpHeaders headers{{"Content-Type", form.contentType()}};
    if (m_options.proxy) {
        headers["Authorization"] = m_options.proxy->authorization();
        headers["x-audio-seconds"] = Numbers::fixed(PCM::seconds(pcm, config.sampleRate).count(), 2);
        if (m_options.streamedAlongside)
            headers["x-streamed"] = "1";
        if (m_options.meeting)
            headers["x-meeting"] = "1";
    } else {
        headers["Authorization"] = "Bearer " + m_options.apiKey.value_or(QString());
    }
    // `finish` consumes the form, so its content type had to be read before this.
    return {.method = "POST", .url = m_endpoint, .headers = headers, .body = std::move(form).finish()};
}

HttpResponse GroqTranscriber::sendPatiently(HttpRequest request, Seconds timeout, const std::stop_token& stop)
{
    request.idleLimit = idleLimitWithin(timeout);
    const auto exchange = [&](const std::stop_token& limited) { return m_session.send(request, limited); };
    for (int resends = 0;; ++resends) {
        // Each attempt gets the full `timeout`, and the waits come on top: with 10 s, the longest
        // case is 4 * 10 s of sending plus 3 * 20 s of waiting, 100 s in all.
        HttpResponse response = withTimeout(timeout, TranscriptionError::connectTimeout(), exchange, stop, m_clock);
        const auto delay = retryDelay(response);
        // After the last resend the busy response itself is returned, and `transcribeOne` turns it
        // into an error.
        if (!delay || resends == mostResends)
            return response;
        m_clock.sleep(*delay, stop);
    }
}

} // namespace tolvane
