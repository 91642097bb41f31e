#pragma once

#include "support/StandIns/HttpStandIn.h"
#include "support/StandIns/Shared.h"

namespace tolvane {

/// Knows one file and one job, which is complete when first asked about.
class SonioxStandIn final : public HttpStandIn {
public:
    static constexpr const char* key = "soniox-test-key";

    ~SonioxStandIn() override { stop(); }

    void setTranscript(const QString& text) { m_transcript.set(text); }

private:
    Reply answer(const Received& request) override;

    Shared<QString> m_transcript;
};

} // namespace tolvane
