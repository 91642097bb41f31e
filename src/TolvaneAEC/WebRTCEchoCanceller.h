#pragma once

#include "TolvaneCore/Audio/EchoCancelling.h"

namespace tolvane {

/// The application's echo canceller. It works at 8, 16, 32 and 48 kHz.
class WebRTCEchoCanceller final : public EchoCancelling {
public:
    [[nodiscard]] std::unique_ptr<EchoFrames> makeFrames(int sampleRate) const override;
};

} // namespace tolvane
