#pragma once

#include "TolvaneCore/Dictation/TolvaneFactory.h"
#include "TolvaneCore/Settings/EnvKeyStore.h"
#include "support/Base/Testing.h"
#include "support/StandIns/StandIns.h"

namespace tolvane {

/// The real clients against the stand-ins, with time-outs that a busy machine cannot reach.
struct DictationTest : testing::Test {
    DictationTest()
    {
        settings.useOwnKeys = true;
        settings.languageCodes = {"ro", "en"};
        settings.llmTimeout = settings.commandTimeout = settings.sttConnectTimeout = settings.sttFinalTimeout = 600s;
    }

    StandIns services;
    TolvaneSettings settings;
    EnvKeyStore keys{{{rawValue(APIKeyName::assemblyAI), AssemblyAIStandIn::key},
                      {rawValue(APIKeyName::anthropic), AnthropicStandIn::key},
                      {rawValue(APIKeyName::groq), GroqStandIn::key},
                      {sessionTokenAccount, AccountStandIn::sessionToken}}};
    PersonalDictionary dictionary;
    std::vector<Snippet> snippets;
};

} // namespace tolvane
