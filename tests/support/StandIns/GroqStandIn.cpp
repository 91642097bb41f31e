/*
 * Answers a transcription request with what the hearing function makes of its WAV samples, once
 * the key and then the form have passed.
 */
#include "support/StandIns/GroqStandIn.h"

namespace tolvane {

Reply GroqStandIn::answer(const Received& request)
{
    if (!request.is("POST /openai/v1/audio/transcriptions"))
        return HttpStandIn::answer(request);
    if (request.header("authorization") != QString("Bearer ") + key)
        return Reply::error(401, "invalid_api_key");
    const auto samples = request.wavSamples();
    if (!samples || !request.field("model").startsWith("whisper") || request.field("response_format") != "json")
        return Reply::error(400, "invalid_request");
    // The text gets a leading space, so "hi" is sent as " hi".
    return Reply::json({{"text", QString(u' ' + m_hearing.get()(*samples))}});
}

} // namespace tolvane
