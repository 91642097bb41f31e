#include "support/StandIns/AccountStandIn.h"

#include "support/StandIns/AnthropicStandIn.h"
#include "support/StandIns/AssemblyAILiveStandIn.h"
#include "support/StandIns/AssemblyAIStandIn.h"
#include "support/StandIns/GroqStandIn.h"

namespace tolvane {

AccountStandIn::AccountStandIn(HttpStandIn& groq, HttpStandIn& anthropic, HttpStandIn& assemblyAI)
    : m_groq(groq), m_anthropic(anthropic), m_assemblyAI(assemblyAI)
{
    m_usage.set({
        {"name", "Ana"},
        {"email", "ana@example.com"},
        {"month", "2026-03"},
        {"usedUSD", 1.25},
        {"capUSD", 5},
        {"plan", "active"},
        {"tier", "meetings"},
        {"hasAccess", true},
        {"portalURL", "https://billing.invalid/portal"},
        {"meetingSecondsUsed", 2520},
        {"meetingSecondsIncluded", 36000},
    });
}

void AccountStandIn::changeUsage(const QJsonObject& changes)
{
    // Fields that are not named keep their values, and a new name is added.
    m_usage.with([&](QJsonObject& usage) {
        for (const QString& name : changes.keys())
            usage[name] = changes[name];
    });
}

Reply AccountStandIn::answer(const Received& request)
{
    // These come before the check, as someone who is signing in has no token yet.
    if (request.is("POST /v1/auth/start") || request.is("POST /v1/auth/verify"))
        return signIn(request);

    const QString authorization = request.header("authorization");
    const bool hasToken = authorization == QString("Bearer ") + sessionToken;
    // Only the token can end. The invite code goes on working after a sign-out.
    if (hasToken && m_sessionEnded)
        return Reply::error(401, "session_ended");
    if (!hasToken && authorization != QString("Bearer ") + inviteCode)
        return Reply::error(401, "invalid_code");
    return serveAccount(request);
}

Reply AccountStandIn::signIn(const Received& request)
{
    const QJsonObject body = request.json();
    if (!body[u"email"].toString().contains(u'@'))
        return Reply::error(400, "invalid_email");
    // The first step needs only the address and a language; the second needs a device and the
    // right code.
    if (request.is("POST /v1/auth/start"))
        return body[u"language"].isString() ? Reply::json({}) : Reply::error(400, "bad_request");
    if (!body[u"device"].isString())
        return Reply::error(400, "bad_request");
    if (body[u"code"] != signInCode)
        return Reply::error(400, "wrong_code");
    // Each sign-in hands out the same token, so it would still be refused if the flag stayed set.
    m_sessionEnded = false;
    return Reply::json({{"token", sessionToken}});
}

Reply AccountStandIn::serveAccount(const Received& request)
{
    if (request.is("GET /v1/me"))
        return Reply::json(m_usage.get());
    if (request.is("POST /v1/auth/signout") || request.is("POST /v1/account/delete")) {
        // The usage is kept, even after a deletion, and can be read again after the next sign-in.
        m_sessionEnded = true;
        return Reply::json({});
    }
    if (request.is("POST /v1/billing/checkout")) {
        const bool isComplete = request.json().contains("plan") && request.json().contains("interval");
        return isComplete ? Reply::json({{"url", "https://billing.invalid/checkout"}})
                          : Reply::error(400, "bad_request");
    }
    if (request.is("POST /v1/billing/portal"))
        return Reply::json({{"url", "https://billing.invalid/portal"}});
    if (request.is("POST /v1/assemblyai/token")) {
        // The initial usage has no such field, which reads as false, so tokens are given until a
        // test sets it through changeUsage().
        const bool isPaused = m_usage.get().value(u"livePaused").toBool();
        return isPaused ? Reply::error(429, "live_paused") : Reply::json({{"token", AssemblyAILiveStandIn::token}});
    }
    return relay(request);
}

// Takes the request by value, since it rewrites the path, headers and body before passing it on.
Reply AccountStandIn::relay(Received request)
{
    const auto passTo = [&](HttpStandIn& service, const QString& path, const char* keyHeader, const QString& key) {
        request.path = path;
        request.headers[keyHeader] = key;
        return service.handle(request);
    };

    if (request.path == u"/v1/anthropic/messages")
        return passTo(m_anthropic, "/v1/messages", "x-api-key", AnthropicStandIn::key);

    const bool carriesAudio = request.path == u"/v1/groq/transcriptions" || request.path == u"/v1/assemblyai/upload";
    // The length must be written with a decimal point: "12.0" passes and "12" is refused.
    if (carriesAudio && !request.header("x-audio-seconds").contains(u'.'))
        return Reply::error(400, "audio_seconds_missing");
    if (request.path == u"/v1/groq/transcriptions")
        return passTo(m_groq, "/openai/v1/audio/transcriptions", "authorization",
                      QString("Bearer ") + GroqStandIn::key);
    if (request.path == u"/v1/assemblyai/upload")
        return passTo(m_assemblyAI, "/v2/upload", "authorization", AssemblyAIStandIn::key);

    const QString jobs = "/v1/assemblyai/transcripts";
    if (!request.path.startsWith(jobs))
        return HttpStandIn::answer(request);
    if (request.method == "POST") {
        const QJsonObject job = request.json();
        // Renames the fields to those of the service. A field that the caller left out stays out,
        // since QJsonObject does not store undefined values.
        request.body = Reply::json({{"audio_url", job[u"upload_url"]},
                                    {"language_code", job[u"language"]},
                                    {"speaker_labels", job[u"speakers"]},
                                    {"keyterms_prompt", job[u"terms"]}})
                           .body;
    }
    // Whatever follows the prefix is kept, so "/v1/assemblyai/transcripts/abc" becomes
    // "/v2/transcript/abc".
    return passTo(m_assemblyAI, "/v2/transcript" + request.path.sliced(jobs.size()), "authorization",
                  AssemblyAIStandIn::key);
}

} // namespace tolvane
