/*
 * Holds the replaceable function that turns received samples into text; the constructor installs
 * one giving empty text, so there is something to call from the first request on.
 */
#pragma once

#include "support/StandIns/HttpStandIn.h"
#include "support/StandIns/Shared.h"

#include <functional>

namespace tolvane {

class GroqStandIn final : public HttpStandIn {
public:
    using Hearing = std::function<QString(const QByteArray& pcm)>;

    static constexpr const char* key = "groq-test-key";

    GroqStandIn() { setTranscript({}); }
    // Stops here because serving threads use m_hearing and answer().
    ~GroqStandIn() override { stop(); }

    void setTranscript(const QString& text)
    {
        transcribeWith([text](const QByteArray&) { return text; });
    }

    void transcribeWith(Hearing hearing) { m_hearing.set(std::move(hearing)); }

private:
    Reply answer(const Received& request) override;

    Shared<Hearing> m_hearing;
};

} // namespace tolvane
