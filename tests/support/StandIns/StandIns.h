#pragma once

#include "support/StandIns/AccountStandIn.h"
#include "support/StandIns/AnthropicStandIn.h"
#include "support/StandIns/AssemblyAILiveStandIn.h"
#include "support/StandIns/AssemblyAIStandIn.h"
#include "support/StandIns/GroqStandIn.h"
#include "support/StandIns/SonioxStandIn.h"

namespace tolvane {

/// Every outside service, on this machine. It points the `TOLVANE_*_URL` variables at them, so clients that are made
/// and programs that are started afterwards find them. Each accepts the `key` that its class names.
struct StandIns {
    StandIns();
    ~StandIns();

    /// What every speech service hears from now on.
    void setSpeech(const QString& text);

    GroqStandIn groq;
    AnthropicStandIn anthropic;
    AssemblyAIStandIn assemblyAI;
    AssemblyAILiveStandIn live;
    SonioxStandIn soniox;
    AccountStandIn account{groq, anthropic, assemblyAI};
};

} // namespace tolvane
