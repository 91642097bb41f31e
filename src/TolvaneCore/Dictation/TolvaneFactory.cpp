/*
 * Turns the settings and the stored keys into the clients, pipelines and processors that
 * dictation, commands and recordings run on. The choice between the user's own keys and an account
 * is made in `account`, and the speech clients, the language model and the recording route all ask
 * it. `pipeline` puts together what `primaryProvider`, `cleaner` and `transcriptionConfig` give,
 * and `keyboardPipeline` takes the same path with one setting replaced. Nothing is kept here
 * between calls, so each call reads the settings and keys afresh.
 */
#include "TolvaneCore/Dictation/TolvaneFactory.h"

#include "TolvaneCore/Dictation/PromptLoader.h"
#include "TolvaneCore/Services/AnthropicClient.h"
#include "TolvaneCore/Services/AssemblyAIProvider.h"
#include "TolvaneCore/Services/AssemblyAITranscriber.h"
#include "TolvaneCore/Services/GroqTranscriber.h"
#include "TolvaneCore/Services/ServiceAddresses.h"
#include "TolvaneCore/Storage/Log.h"

namespace tolvane::TolvaneFactory {
namespace {

constexpr auto groqID = "groq";

// `streamedAlongside` is true only from `pipeline` in hybrid mode, where Groq gives the final text
// beside another primary. It is false when Groq is itself the primary or the fallback.
std::shared_ptr<GroqTranscriber> groq(const TolvaneSettings& settings, const APIKeyStore& keys, bool streamedAlongside)
{
    return std::make_shared<GroqTranscriber>(GroqTranscriber::Options{.apiKey = keys.key(APIKeyName::groq),
                                                                      .proxy = account(settings, keys),
                                                                      .streamedAlongside = streamedAlongside});
}

std::optional<AssemblyAIRoute> assemblyAIRoute(const TolvaneSettings& settings, const APIKeyStore& keys)
{
    // An account goes first. It is empty whenever own keys are chosen, so the two routes never
    // compete.
    if (const auto proxy = account(settings, keys))
        return AssemblyAIRoute::account(*proxy);
    // `account` is also empty when the credential is missing or the address is refused. Without
    // this check, a key that is still stored would then be used although the user has not chosen
    // own keys.
    if (!settings.useOwnKeys)
        return std::nullopt;
    // A missing key and an empty one both mean that there is no route.
    const QString key = keys.key(APIKeyName::assemblyAI).value_or(QString());
    return key.isEmpty() ? std::nullopt : std::optional(AssemblyAIRoute::direct(key));
}

} // namespace

std::optional<ProxyAccount> account(const TolvaneSettings& settings, const APIKeyStore& keys)
{
    if (settings.useOwnKeys)
        return std::nullopt;
    // A session token wins over an invite code, which is read only when there is no token.
    auto credential = keys.sessionToken();
    if (!credential)
        credential = ProxyAccount::inviteCode(keys.inviteCode().value_or(QString()));
    if (!credential)
        return std::nullopt;
    // The address comes last, so this path logs a refused one only when there is a credential that
    // would have gone there.
    const auto service = accountBaseURL(settings);
    return service ? std::optional(ProxyAccount{*service, *credential}) : std::nullopt;
}

std::optional<QUrl> accountBaseURL(const TolvaneSettings& settings)
{
    // Strict mode rejects a malformed address, where the tolerant default would try to repair it.
    const QUrl chosen(settings.proxyURL, QUrl::StrictMode);
    // A blank or malformed setting means the default service. So does one without a scheme, since
    // a bare host name parses as a relative path.
    if (!chosen.isValid() || chosen.scheme().isEmpty())
        return ProxyAccount::defaultBaseURL();
    // A well-formed address that is refused does not fall back to the default service: the account
    // is off until the setting changes.
    if (ServiceAddresses::isSafe(chosen))
        return chosen;
    Log::app.error("The account is off: proxyURL must be an https address, or an http address of this computer");
    return std::nullopt;
}

TranscriptionConfig transcriptionConfig(const TolvaneSettings& settings, const PersonalDictionary& dictionary)
{
    return {.languageCodes = settings.languageCodes,
            .keyterms = dictionary.keyterms(keytermLimit),
            .connectTimeout = settings.sttConnectTimeout};
}

std::shared_ptr<TranscriptionProvider> primaryProvider(const TolvaneSettings& settings, const APIKeyStore& keys)
{
    // Groq is used when it is named, and also when the chosen languages have no live text,
    // whatever the setting says. Any other name, even an unknown one, leads to AssemblyAI.
    if (settings.primaryProvider == groqID || !SpokenLanguages(settings.languageCodes).hasLiveText())
        return groq(settings, keys, false);
    return std::make_shared<AssemblyAIProvider>(
        AssemblyAIProvider::Options{.apiKey = keys.key(APIKeyName::assemblyAI), .proxy = account(settings, keys)});
}

std::shared_ptr<LLMClient> languageModel(const TolvaneSettings& settings, const APIKeyStore& keys)
{
    return std::make_shared<AnthropicClient>(keys.key(APIKeyName::anthropic), account(settings, keys));
}

DictationPipeline pipeline(const TolvaneSettings& settings, const APIKeyStore& keys,
                           const PersonalDictionary& dictionary, const std::vector<Snippet>& snippets,
                           std::shared_ptr<UsageTracker> usage, std::shared_ptr<TranscriptionProvider> primary,
                           std::shared_ptr<LLMClient> llm)
{
    constexpr double silenceThreshold = 0.006;

    DictationPipeline result{.primary = primary ? std::move(primary) : primaryProvider(settings, keys),
                             .cleaner = cleaner(settings, keys, dictionary, snippets, std::move(llm)),
                             .usage = std::move(usage),
                             .config = transcriptionConfig(settings, dictionary),
                             .finalTimeout = settings.sttFinalTimeout,
                             .silenceThreshold = silenceThreshold};
    // This asks the primary itself and not the settings, since the caller may have passed one in,
    // or the languages may have led to Groq. A Groq primary gets no second Groq client.
    if (result.primary->id() != groqID) {
        // Exactly one of the two places is filled: the final transcriber for "hybrid", the
        // fallback for any other mode. Both are lvalues of one type, so the conditional picks the
        // member that is assigned to.
        const bool hybrid = settings.transcriptionMode == u"hybrid";
        (hybrid ? result.finalTranscriber : result.fallback) = groq(settings, keys, hybrid);
    }
    return result;
}

DictationPipeline keyboardPipeline(TolvaneSettings settings, const APIKeyStore& keys,
                                   const PersonalDictionary& dictionary, const std::vector<Snippet>& snippets,
                                   std::shared_ptr<UsageTracker> usage)
{
    // The settings are a copy, so the caller's stay as they are. With this name `primaryProvider`
    // settles on Groq before it looks at the languages.
    settings.primaryProvider = groqID;
    return pipeline(settings, keys, dictionary, snippets, std::move(usage));
}

std::shared_ptr<TextCleaner> cleaner(const TolvaneSettings& settings, const APIKeyStore& keys,
                                     const PersonalDictionary& dictionary, const std::vector<Snippet>& snippets,
                                     std::shared_ptr<LLMClient> llm)
{
    // A passed `llm` also spares the key lookup in `languageModel`. The prompts are loaded anew
    // for each cleaner.
    return std::make_shared<TextCleaner>(
        llm ? std::move(llm) : languageModel(settings, keys),
        TextCleaner::Options{.model = settings.cleanupModel,
                             .timeout = settings.llmTimeout,
                             .skipThreshold = settings.skipLLMWordThreshold,
                             .dictionary = dictionary,
                             .snippets = SnippetEngine(snippets),
                             .languages = SpokenLanguages(settings.languageCodes),
                             .basePrompt = PromptLoader::load("cleanup_prompt.md"),
                             .neutralPrompt = PromptLoader::load("cleanup_prompt_neutral.md")});
}

CommandProcessor commandProcessor(const TolvaneSettings& settings, const APIKeyStore& keys,
                                  const PersonalDictionary& dictionary)
{
    return {languageModel(settings, keys),
            {.model = settings.commandModel,
             .timeout = settings.commandTimeout,
             .dictionary = dictionary,
             .languages = SpokenLanguages(settings.languageCodes),
             .basePrompt = PromptLoader::load("command_prompt.md")}};
}

std::optional<RecordingRouteKind> recordingRoute(const TolvaneSettings& settings, const APIKeyStore& keys)
{
    // The same route function serves `recordingTranscriber`, so both agree as long as the settings
    // and keys do not change between the two calls.
    const auto route = assemblyAIRoute(settings, keys);
    if (!route)
        return std::nullopt;
    return route->isAccount() ? RecordingRouteKind::account : RecordingRouteKind::direct;
}

std::shared_ptr<RecordingTranscriber> recordingTranscriber(const TolvaneSettings& settings, const APIKeyStore& keys,
                                                           std::shared_ptr<EpisodeHTTP> http, Clock& clock)
{
    const auto route = assemblyAIRoute(settings, keys);
    // Callers must check for null, which stands for the same case in which `recordingRoute` gives
    // nothing.
    if (!route)
        return nullptr;
    return std::make_shared<AssemblyAITranscriber>(*route, std::move(http), AssemblyAITranscriber::Options(), clock);
}

} // namespace tolvane::TolvaneFactory
