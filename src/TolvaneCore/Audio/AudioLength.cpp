/*
 * Asks the decoder for a file's length and turns a platform error into 0, so callers need no
 * handler.
 */
#include "TolvaneCore/Audio/AudioLength.h"

#include "TolvanePlatform/Media/AudioDecoder.h"

namespace tolvane::AudioLength {

Seconds seconds(const QString& path)
{
    try {
        return AudioDecoder::duration(path);
    } catch (const PlatformError&) {
        return 0s;
    }
}

} // namespace tolvane::AudioLength
