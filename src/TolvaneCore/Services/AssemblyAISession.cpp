/*
 * Runs one live transcription over a WebSocket: start() connects and waits for "Begin", append()
 * streams audio, and finish() asks for the last text and closes. Socket events arrive through
 * handlers that update the shared state under one mutex and announce each change, which wakes
 * whichever call is waiting. Audio that comes before "Begin" is kept and sent once the service is
 * ready. The first failure is stored and ends the session, and cancel() may come at any point;
 * waiting calls check for both each time they wake.
 */
#include "TolvaneCore/Services/AssemblyAISession.h"

#include "TolvaneCore/Services/ServiceAnswer.h"
#include "TolvaneCore/Services/Timeout.h"
#include "TolvaneCore/Storage/Json.h"
#include "TolvaneCore/Storage/Log.h"
#include "TolvaneCore/Text/Numbers.h"

namespace tolvane {
namespace {

constexpr Seconds longestConnect = 60s;
/// With every turn final already, the service has nothing to answer "ForceEndpoint" with.
constexpr Seconds silenceThatSettles = 0.3s;
/// Lets "Terminate" arrive before the socket closes.
constexpr Seconds closeDelay = 0.5s;

QString fetchToken(const ProxyAccount& proxy, const std::stop_token& stop)
{
    const HttpRequest request{.method = "POST",
                              .url = proxy.url("v1/assemblyai/token"),
                              .headers = {{"Authorization", proxy.authorization()}},
                              .idleLimit = 4s};
    const HttpResponse response = HttpSession::shared().send(request, stop);
    // Checked before the general refusals, so that paused live text keeps an error of its own.
    if (response.status == 429 && ServiceAnswer::errorText(response.body) == QStringLiteral("live_paused"))
        throw LiveTextPaused();
    ProxyAccount::throwIfRefused(response);
    // A 200 without a usable token falls through to the error below.
    if (response.status == 200) {
        if (auto token = ServiceAnswer::text(Json::parse(response.body).toObject().value(u"token")))
            return *token;
    }
    throw TranscriptionError::http(response.status, response.text());
}

} // namespace

AssemblyAISession::AssemblyAISession(QString providerID, AssemblyAIProvider::Options options,
                                     TranscriptionConfig config, Clock& clock)
    : m_providerID(std::move(providerID)), m_options(std::move(options)), m_config(std::move(config)), m_clock(clock)
{}

void AssemblyAISession::start(PartialHandler onPartial, const std::stop_token& stop)
{
    const std::stop_callback onStop(stop, [this] { cancel(); });
    try {
        open(std::move(onPartial));
        waitForBegin();
    } catch (const Error&) {
        // Only the first failure is kept. If the service reported an error just before the wait
        // timed out, the caller gets that error and not the timeout. After a cancel nothing is
        // stored, and throwIfOver() reports the stop instead.
        fail(std::current_exception());
        const Lock lock(m_mutex);
        throwIfOver();
    }
    throwIfStopped(m_cancelled.get_token());
}

void AssemblyAISession::open(PartialHandler onPartial)
{
    QUrl url = AssemblyAIProvider::connectionURL(m_options.endpoint, m_options.model, m_config);
    HttpHeaders headers;
    if (m_options.proxy) {
        // Fetched without holding the mutex, so append() and cancel() are not held up by the
        // network. The session's own token lets cancel() break off the request.
        const QString token = fetchToken(*m_options.proxy, m_cancelled.get_token());
        url.setQuery(url.query(QUrl::FullyEncoded) + "&token=" + QUrl::toPercentEncoding(token));
    } else if (m_options.apiKey && !m_options.apiKey->isEmpty()) {
        headers["Authorization"] = *m_options.apiKey;
    } else {
        throw TranscriptionError::missingKey("AssemblyAI");
    }

    // The socket's handlers hold the session weakly, so they neither keep it alive nor touch it
    // once it is gone. The session must be owned by a shared_ptr, or every event would be dropped.
    const auto whileAlive = [session = weak_from_this()](auto handler) {
        return [session, handler](const auto& event) {
            if (const auto self = session.lock())
                std::invoke(handler, self, event);
        };
    };
    const Lock lock(m_mutex);
    // A cancel may have come during the token request. Checking under the same lock that creates
    // the socket ensures that none is opened after cancel() has done its closing.
    throwIfOver();
    m_onPartial = std::move(onPartial);
    m_openedAt = m_clock.uptime();
    m_socket.emplace(url, headers,
                     WebSocket::Listener{whileAlive(&AssemblyAISession::handleMessage),
                                         whileAlive(&AssemblyAISession::handleEnding)});
}

void AssemblyAISession::waitForBegin()
{
    Lock lock(m_mutex);
    // Counted from the opening of the socket, so the time spent on fetching a token is not
    // included.
    const Seconds end = m_openedAt + std::min(clampedTimeout(m_config.connectTimeout), longestConnect);
    while (!m_connected) {
        throwIfOver();
        if (m_clock.uptime() >= end)
            throw TranscriptionError::connectTimeout();
        waitForChange(lock, end);
    }
    Log::stt.info("AssemblyAI connected in %1s", Numbers::fixed((m_clock.uptime() - m_openedAt).count(), 3));
}

void AssemblyAISession::append(QByteArrayView pcm)
{
    const Lock lock(m_mutex);
    if (m_failure || m_cancelled.stop_requested())
        return;
    m_unsent.append(pcm);
    sendWholeChunks();
}

TranscriptResult AssemblyAISession::finish(Seconds timeout, const std::stop_token& stop)
{
    // Must stand before the lock. If the stop has already been requested, cancel() runs right here
    // and needs the mutex; and on the way out the lock has to be released before the callback's
    // destructor waits for a running cancel().
    const std::stop_callback onStop(stop, [this] { cancel(); });
    Lock lock(m_mutex);
    throwIfOver();
    if (!m_connected || !m_socket)
        throw TranscriptionError::notStarted();

    // Less than one chunk is left here. Zero bytes, which are silence in this format, fill it up:
    // at 16000 Hz, 500 bytes grow to 1600.
    if (!m_unsent.isEmpty())
        m_socket->sendBinary(std::exchange(m_unsent, {}).leftJustified(chunkSize(), '\0'));
    m_socket->sendText(R"({"type": "ForceEndpoint"})");
    const bool isFinal = waitForFinalText(lock, clampedTimeout(timeout));
    close();
    return {m_turns.text(), !isFinal, m_providerID, m_clock.uptime() - m_openedAt};
}

// Returns whether the text is final. While a turn is open it waits for the service up to the
// timeout. With every turn settled, any new message or 0.3 s of quiet is enough. "Termination"
// ends the wait in either case.
bool AssemblyAISession::waitForFinalText(Lock& lock, Seconds timeout)
{
    const qint64 messagesBefore = m_messageCount;
    const Seconds settledAt = m_clock.uptime() + silenceThatSettles;
    const Seconds end = m_clock.uptime() + timeout;
    while (true) {
        throwIfOver();
        const Seconds now = m_clock.uptime();
        if (m_terminated || (m_turns.areSettled() && (m_messageCount > messagesBefore || now >= settledAt)))
            return true;
        if (now >= end)
            return false;
        waitForChange(lock, m_turns.areSettled() ? std::min(settledAt, end) : end);
    }
}

void AssemblyAISession::cancel()
{
    // Requested before the lock is taken, so that a token request under way stops at once, and
    // before the announcement, so that a woken wait sees it.
    m_cancelled.request_stop();
    const Lock lock(m_mutex);
    close();
    announceChange();
}

std::exception_ptr AssemblyAISession::failure() const
{
    const Lock lock(m_mutex);
    return m_failure;
}

void AssemblyAISession::fail(const std::exception_ptr& error)
{
    const Lock lock(m_mutex);
    if (m_failure || m_cancelled.stop_requested())
        return;
    m_failure = error;
    Log::stt.error("AssemblyAI failed: %1", describe(error));
    announceChange();
}

void AssemblyAISession::handleMessage(const QByteArray& bytes)
{
    const QString text = QString::fromUtf8(bytes);
    const QJsonObject message = ServiceAnswer::object(text.toUtf8());
    // An error may come without a type, and what it says tells the user more than the close that follows it.
    const auto error = ServiceAnswer::text(message[u"error"]);
    const auto type = ServiceAnswer::text(message[u"type"]);
    if (error || type == u"Error")
        return fail(std::make_exception_ptr(TranscriptionError::server(error.value_or(text))));
    if (!type)
        return;

    Lock lock(m_mutex);
    ++m_messageCount;
    // Announcing ahead of the updates below is fine, because a woken wait cannot read the state
    // until this lock is released.
    announceChange();
    if (*type == u"Begin") {
        begin(message);
    } else if (*type == u"Termination") {
        m_terminated = true;
    } else if (*type == u"Turn") {
        m_turns.update(message[u"turn_order"].toInteger(), message[u"transcript"].toString(),
                       message[u"end_of_turn"].toBool());
        // The handler is copied and called without the lock, so it may call back into the session,
        // and a close() in the meantime cannot clear it mid-call.
        const PartialHandler onPartial = m_onPartial;
        const QString heard = m_turns.text();
        lock.unlock();
        if (onPartial)
            onPartial(heard);
    }
}

void AssemblyAISession::handleEnding(const WebSocket::Ending& ending)
{
    // An ending after our own close() or after "Termination" is expected and no failure. The lock
    // ends with this statement, before fail() takes the mutex itself.
    if (const Lock lock(m_mutex); !m_socket || m_terminated)
        return;
    const QString message =
        ending.closeCode == 0 ? ending.reason : "close " + QString::number(ending.closeCode) + u' ' + ending.reason;
    fail(std::make_exception_ptr(TranscriptionError::connection(message)));
}

// Called with the mutex held. The connected flag has to be set first, since sendWholeChunks()
// sends nothing without it.
void AssemblyAISession::begin(const QJsonObject& message)
{
    if (m_failure)
        return;
    m_connected = true;
    sendWholeChunks();
    const QString model = message[u"configuration"][u"model"].toString(m_options.model);
    if (model != m_options.model)
        Log::stt.error("AssemblyAI is using model %1 instead of %2", model, m_options.model);
}

// The caller must hold the mutex. A stored failure takes precedence over a cancel.
void AssemblyAISession::throwIfOver() const
{
    if (m_failure)
        std::rethrow_exception(m_failure);
    throwIfStopped(m_cancelled.get_token());
}

qsizetype AssemblyAISession::chunkSize() const
{
    constexpr int chunksPerSecond = 20;
    // Two bytes per sample and 50 ms per chunk: 16000 Hz gives 800 samples, or 1600 bytes. The
    // minimum of one sample keeps the loop in sendWholeChunks() from running forever on a size of
    // 0.
    return 2 * std::max<qsizetype>(m_config.sampleRate / chunksPerSecond, 1);
}

void AssemblyAISession::sendWholeChunks()
{
    if (!m_connected || !m_socket)
        return;
    // Sent bytes are removed once at the end and not per chunk: of 4000 bytes at a chunk size of
    // 1600, 3200 go out and 800 stay for the next call.
    qsizetype sent = 0;
    for (; m_unsent.size() - sent >= chunkSize(); sent += chunkSize())
        m_socket->sendBinary(m_unsent.sliced(sent, chunkSize()));
    m_unsent.remove(0, sent);
}

// Called with the mutex held. Dropping the socket makes a second call harmless, so "Terminate"
// goes out once even when cancel() follows finish().
void AssemblyAISession::close()
{
    m_onPartial = nullptr;
    if (!m_socket)
        return;
    m_socket->sendText(R"({"type": "Terminate"})");
    m_socket->closeAfter(closeDelay);
    m_socket.reset();
}

void AssemblyAISession::waitForChange(Lock& lock, Seconds until)
{
    // Taken while still locked, so a change announced between the unlock and the wait stops this
    // very token and is not missed. Callers must check their condition again afterwards, as any
    // change ends the wait.
    const std::stop_token changed = m_changed.get_token();
    lock.unlock();
    std::ignore = m_clock.waitUntil(until, changed);
    lock.lock();
}

void AssemblyAISession::announceChange()
{
    // A stop source can fire only once, so each change uses up the current one and leaves a fresh
    // one for later waits. Needs the mutex held.
    std::exchange(m_changed, {}).request_stop();
}

} // namespace tolvane
