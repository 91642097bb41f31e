#include "support/StandIns/StandIns.h"

namespace tolvane {

StandIns::StandIns()
{
    qputenv("TOLVANE_GROQ_URL", groq.url().toEncoded());
    qputenv("TOLVANE_ANTHROPIC_URL", anthropic.url().toEncoded());
    qputenv("TOLVANE_ASSEMBLYAI_URL", assemblyAI.url().toEncoded());
    qputenv("TOLVANE_ASSEMBLYAI_LIVE_URL", live.url().toEncoded());
    qputenv("TOLVANE_SONIOX_URL", soniox.url().toEncoded());
    qputenv("TOLVANE_ACCOUNT_URL", account.url().toEncoded());
}

StandIns::~StandIns()
{
    // A relayed call that is stalled in one of these would keep the account service from stopping.
    groq.stop();
    anthropic.stop();
    assemblyAI.stop();
}

void StandIns::setSpeech(const QString& text)
{
    groq.setTranscript(text);
    assemblyAI.setUtterances({{"A", 0s, text}});
    live.setTranscript(text);
    soniox.setTranscript(text);
}

} // namespace tolvane
