/*
 * Connects the final-transcription queue to its transcription, summary and dictionary services.
 * Instead of fixed values, the queue gets closures and a language-model client that share the
 * inputs and keys and go back to them at each call. The store is one object for both the queue and
 * its finalizer, so the two work on the same notes.
 */
#include "TolvaneCore/Meetings/FinalTranscriptQueueFactory.h"

#include "TolvaneCore/Dictation/TolvaneFactory.h"
#include "TolvaneCore/Services/AnthropicClient.h"

namespace tolvane::FinalTranscriptQueueFactory {
namespace {

/// Makes each call with the key or the account of that moment.
class CurrentAnthropic final : public LLMClient {
public:
    CurrentAnthropic(std::shared_ptr<const FinalTranscriptInputs> inputs, std::shared_ptr<const APIKeyStore> keys)
        : m_inputs(std::move(inputs)), m_keys(std::move(keys))
    {}

    LLMResponse complete(const QString& system, const QString& user, const QString& model, int maxTokens,
                         Seconds timeout, const std::stop_token& stop) override
    {
        AnthropicClient client(m_keys->key(APIKeyName::anthropic),
                               TolvaneFactory::account(m_inputs->settings(), *m_keys));
        return client.complete(system, user, model, maxTokens, timeout, stop);
    }

private:
    std::shared_ptr<const FinalTranscriptInputs> m_inputs;
    std::shared_ptr<const APIKeyStore> m_keys;
};

} // namespace

std::shared_ptr<FinalTranscriptionQueue> make(Parts parts, Clock& clock)
{
    // The closures below outlive `parts`, so they hold shared pointers of their own.
    const auto inputs = parts.inputs;
    const auto keys = parts.keys;
    FinalTranscriptServices services{
        .store = parts.store,
        .finalizer = {std::make_shared<CurrentAnthropic>(inputs, keys), inputs->settings().cleanupModel, parts.usage,
                      parts.store, std::move(parts.summaryTemplate)},
        .transcriber =
            [inputs, keys, &clock] {
                // The clock is held by reference and passed on long after this function has
                // returned, so it must outlive the queue.
                return TolvaneFactory::recordingTranscriber(inputs->settings(), *keys,
                                                            std::make_shared<NetworkEpisodeHTTP>(), clock);
            },
        .terms = [inputs] { return inputs->dictionary().keyterms(TolvaneFactory::keytermLimit); },
        .echoCanceller = std::move(parts.echoCanceller),
        .onChange = std::move(parts.onChange),
    };
    return std::make_shared<FinalTranscriptionQueue>(std::move(parts.root), std::move(services), clock);
}

} // namespace tolvane::FinalTranscriptQueueFactory
