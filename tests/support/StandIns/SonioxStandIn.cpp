/*
 * Plays the speech service's HTTP interface with fixed answers for an upload, a job, its status,
 * its transcript and the deletions. The ids "file-1" and "job-1" are constants, so these steps
 * share no stored progress. The transcript is the one value that a test sets here, and it may
 * change between requests.
 */
#include "support/StandIns/SonioxStandIn.h"

#include <QJsonArray>

namespace tolvane {
namespace {

/// The service cuts words into tokens of a few letters.
QJsonArray tokensOf(const QString& text)
{
    QJsonArray tokens;
    // "abcdefg" becomes "abc", "def" and "g"; an empty text gives no tokens.
    for (qsizetype start = 0; start < text.size(); start += 3)
        tokens.append(QJsonObject{{"text", text.mid(start, 3)}});
    return tokens;
}

} // namespace

Reply SonioxStandIn::answer(const Received& request)
{
    // Comes before the routes, so a wrong key gets 401 whatever the path.
    if (request.header("authorization") != QString("Bearer ") + key)
        return Reply::error(401, "unauthenticated");
    if (request.is("POST /v1/files"))
        return request.wavSamples() ? Reply::json({{"id", "file-1"}}, 201) : Reply::error(400, "invalid_audio");
    if (request.is("POST /v1/transcriptions")) {
        const QJsonObject job = request.json();
        const bool isWellFormed = job[u"file_id"] == "file-1" && job[u"model"].isString();
        return isWellFormed ? Reply::json({{"id", "job-1"}}, 201) : Reply::error(400, "invalid_request");
    }
    if (request.is("GET /v1/transcriptions/job-1"))
        return Reply::json({{"status", "completed"}});
    if (request.is("GET /v1/transcriptions/job-1/transcript"))
        return Reply::json({{"tokens", tokensOf(m_transcript.get())}});
    if (request.is("DELETE /v1/transcriptions/job-1") || request.is("DELETE /v1/files/file-1"))
        return {204};
    return HttpStandIn::answer(request);
}

} // namespace tolvane
