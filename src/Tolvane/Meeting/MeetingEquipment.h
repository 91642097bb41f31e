#pragma once

#include "TolvaneCore/Audio/CaptureSource.h"
#include "TolvaneCore/Services/LLMClient.h"
#include "TolvaneCore/Services/Transcription.h"
#include "TolvaneCore/Settings/APIKeyStore.h"
#include "TolvaneCore/Settings/TolvaneSettings.h"

namespace tolvane {

/// What the meeting recorder listens with, and whom it asks for the quick transcript and its summary.
struct MeetingEquipment {
    struct Clients {
        std::shared_ptr<BatchTranscriber> transcriber;
        std::shared_ptr<LLMClient> llm;
    };

    std::shared_ptr<CaptureSource> microphone;
    std::shared_ptr<CaptureSource> systemSound;
    /// Asked again for every meeting.
    std::function<Clients(const TolvaneSettings&, const APIKeyStore&)> clients;

    /// This computer's sound devices, and the outside services.
    [[nodiscard]] static MeetingEquipment standard();
};

} // namespace tolvane
