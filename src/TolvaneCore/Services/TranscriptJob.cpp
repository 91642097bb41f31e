/*
 * Follows one remote job by sending the same poll request again and again, and deletes it by
 * sending that request with another method. pollOnce() separates failures that may pass from
 * answers worth reading, and its two callers set their own limits. wait() throws when the job is
 * gone, overdue or out of reach, while followUp() returns nothing in such cases.
 */
#include "TolvaneCore/Services/TranscriptJob.h"

#include "TolvaneCore/Services/ServiceAnswer.h"
#include "TolvaneCore/Storage/Log.h"
#include "TolvanePlatform/Base/Cancellation.h"

namespace tolvane {
namespace {

constexpr Seconds longestWait = 3h;
constexpr int mostFailuresInARow = 4;

std::optional<QString> goneReason(const HttpResponse& response)
{
    // A 404 means the job is gone whatever its body says. A 400 does so only with the error text
    // below; any other 400 is left to the route to interpret.
    if (response.status == 404)
        return ServiceAnswer::errorText(response.body).value_or("HTTP 404");
    if (response.status != 400)
        return std::nullopt;
    const auto reason = ServiceAnswer::errorText(response.body);
    return reason && reason->contains(u"transcript id not found") ? reason : std::nullopt;
}

bool hasEnded(const QJsonObject& answer)
{
    return answer[u"status"] == "completed" || answer[u"status"] == "error";
}

} // namespace

std::optional<TranscriptJob> TranscriptJob::named(const QString& id, const Service& service)
{
    const auto poll = service.route.poll(id);
    return poll ? std::optional(TranscriptJob(*poll, service)) : std::nullopt;
}

std::optional<HttpResponse> TranscriptJob::pollOnce(const std::stop_token& stop) const
{
    try {
        HttpResponse response = m_service.http.send(m_poll, stop);
        // A 429 and any 5xx may pass, 503 / 100 being 5. Every other status, a 401 for example,
        // goes back to the caller.
        if (response.status != 429 && response.status / 100 != 5)
            return response;
    } catch (const Error&) {
        // Without this, a request that failed because of a stop would count as a failed poll and
        // be tried again.
        throwIfStopped(stop);
    }
    return std::nullopt;
}

QJsonObject TranscriptJob::wait(const std::stop_token& stop) const
{
    const QDateTime deadline = dateAfter(m_service.clock.now(), longestWait);
    // The pause is the loop's step, so it also follows a `continue`, and the first poll goes out
    // at once.
    for (int failures = 0;; pause(stop)) {
        // A suspend can carry us past the deadline with the job long finished, so only a later answer gives up on it.
        const bool isLate = m_service.clock.now() >= deadline;
        const auto response = pollOnce(stop);
        if (!response) {
            // Four failures in a row are ridden out and the fifth throws. Any answer sets the
            // count back to zero.
            if (++failures > mostFailuresInARow)
                throw EpisodeError(EpisodeError::Kind::connectionLost);
            continue;
        }
        failures = 0;
        if (const auto reason = goneReason(*response))
            throw Gone(*reason);
        if (QJsonObject answer = m_service.route.object(*response); hasEnded(answer))
            return answer;
        if (isLate)
            throw overdue();
    }
}

std::optional<QJsonObject> TranscriptJob::followUp() const
{
    const QDateTime deadline = dateAfter(m_service.clock.now(), m_service.cleanupLimit);
    for (; m_service.clock.now() < deadline; pause({})) {
        const auto response = pollOnce({});
        if (!response)
            continue;
        // Unlike wait(), this gives up at the first unsuccessful answer that pollOnce() lets
        // through, such as a 404.
        if (!response->isSuccess())
            break;
        if (QJsonObject answer = ServiceAnswer::object(response->body); hasEnded(answer))
            return answer;
    }
    return std::nullopt;
}

void TranscriptJob::remove() const
{
    HttpRequest request = m_poll;
    request.method = "DELETE";
    try {
        const int status = m_service.http.send(request, {}).status;
        // These two statuses get one more try after a pause, and the answer to that one is not
        // looked at.
        if (status == 409 || status == 502) {
            pause({});
            m_service.http.send(request, {});
        }
    } catch (const Error& error) {
        Log::stt.info("A transcript job stays at the service: %1", error.description());
    }
}

} // namespace tolvane
