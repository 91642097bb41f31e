/*
 * Supplies the real sound sources and the clients of the outside services. `standard` hands over
 * `serviceClients` itself and not its result, so the settings and keys are read anew at each call.
 * One account, made from the same settings and keys, goes to both clients.
 */
#include "Tolvane/Meeting/MeetingEquipment.h"

#include "TolvaneCore/Audio/AudioCapture.h"
#include "TolvaneCore/Audio/SystemAudioCapture.h"
#include "TolvaneCore/Dictation/TolvaneFactory.h"
#include "TolvaneCore/Services/AnthropicClient.h"
#include "TolvaneCore/Services/GroqTranscriber.h"

namespace tolvane {
namespace {

MeetingEquipment::Clients serviceClients(const TolvaneSettings& settings, const APIKeyStore& keys)
{
    const auto account = TolvaneFactory::account(settings, keys);
    const GroqTranscriber::Options options{.apiKey = keys.key(APIKeyName::groq), .proxy = account, .meeting = true};
    return {std::make_shared<GroqTranscriber>(options),
            std::make_shared<AnthropicClient>(keys.key(APIKeyName::anthropic), account)};
}

} // namespace

MeetingEquipment MeetingEquipment::standard()
{
    return {std::make_shared<AudioCapture>(), std::make_shared<SystemAudioCapture>(), serviceClients};
}

} // namespace tolvane
