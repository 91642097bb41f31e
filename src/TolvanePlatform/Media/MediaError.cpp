/*
 * Turns an FFmpeg error code into readable text and passes both on to `PlatformError`; a
 * `ConversionError` has the fixed code for ENOTSUP.
 */
#include "TolvanePlatform/Media/MediaError.h"

#include "TolvanePlatform/Media/FFmpeg.h"

#include <array>

namespace tolvane {
namespace {

QString textOf(int code)
{
    std::array<char, AV_ERROR_MAX_STRING_SIZE> text{};
    av_strerror(code, text.data(), text.size());
    return QString::fromUtf8(text.data());
}

} // namespace

MediaError::MediaError(int code) : PlatformError(Domain::media, code, textOf(code)) {}

ConversionError::ConversionError() : MediaError(AVERROR(ENOTSUP)) {}

} // namespace tolvane
