#pragma once

#include "TolvanePlatform/Base/Error.h"

namespace tolvane {

/// A file that cannot be decoded or encoded; `number()` is FFmpeg's error code.
class MediaError : public PlatformError {
public:
    explicit MediaError(int code);
};

/// Sound that can be decoded, but not brought to the wanted rate or to one channel.
class ConversionError : public MediaError {
public:
    ConversionError();
};

} // namespace tolvane
