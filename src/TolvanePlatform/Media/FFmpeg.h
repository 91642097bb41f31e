#pragma once

// FFmpeg's headers and owners for its objects. For this folder's own use.

#include "TolvanePlatform/Base/Owned.h"
#include "TolvanePlatform/Media/MediaError.h"

#include <mutex>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

namespace tolvane::FFmpeg {

/// FFmpeg's release functions take the address of the pointer.
template <class T, void (*release)(T**)>
void releaseByAddress(T* object)
{
    release(&object);
}

template <class T, void (*release)(T**)>
using Object = Owned<T, releaseByAddress<T, release>>;

using Codec = Object<AVCodecContext, avcodec_free_context>;
using Frame = Object<AVFrame, av_frame_free>;
using Packet = Object<AVPacket, av_packet_free>;

/// Failures reach our callers as errors, and FFmpeg's own lines could quote a file's contents.
inline void silenceLog()
{
    static std::once_flag once;
    std::call_once(once, av_log_set_level, AV_LOG_QUIET);
}

/// Passes a result on, unless it is an error code.
inline int check(int result)
{
    if (result < 0)
        throw MediaError(result);
    return result;
}

template <class T>
T* allocated(T* object)
{
    if (!object)
        throw MediaError(AVERROR(ENOMEM));
    return object;
}

} // namespace tolvane::FFmpeg
