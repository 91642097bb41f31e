#pragma once

#include "TolvanePlatform/Base/Error.h"

namespace tolvane {

/// A request that the sound server refused or never got; `number()` is libpulse's error code.
class SoundError : public PlatformError {
public:
    explicit SoundError(int code);

    [[nodiscard]] static SoundError noServer();
    [[nodiscard]] static SoundError noDevice();

    [[nodiscard]] bool isUnsupportedFormat() const;
};

} // namespace tolvane
