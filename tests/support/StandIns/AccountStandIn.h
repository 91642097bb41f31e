#pragma once

#include "support/StandIns/HttpStandIn.h"
#include "support/StandIns/Shared.h"

#include <atomic>

namespace tolvane {

/// The account service. It passes relayed calls on to the other stand-ins, so what those are told to answer, and what
/// they record, holds on both routes.
class AccountStandIn final : public HttpStandIn {
public:
    /// The code it "sends" to any address, and the token it gives for that.
    static constexpr const char* signInCode = "123456";
    static constexpr const char* sessionToken = "session-test-token";
    static constexpr const char* inviteCode = "QX-TEST-AAAA-BBBB-1234";

    AccountStandIn(HttpStandIn& groq, HttpStandIn& anthropic, HttpStandIn& assemblyAI);
    ~AccountStandIn() override { stop(); }

    /// Changes some members of the usage record, which starts as an active Meetings plan.
    /// With "livePaused" true, live tokens are refused.
    void changeUsage(const QJsonObject& changes);

private:
    Reply answer(const Received& request) override;
    Reply signIn(const Received& request);
    Reply serveAccount(const Received& request);
    Reply relay(Received request);

    HttpStandIn& m_groq;
    HttpStandIn& m_anthropic;
    HttpStandIn& m_assemblyAI;
    Shared<QJsonObject> m_usage;
    std::atomic<bool> m_sessionEnded = false;
};

} // namespace tolvane
