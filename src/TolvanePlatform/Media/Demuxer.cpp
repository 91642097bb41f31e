#include "TolvanePlatform/Media/Demuxer.h"

#include <span>

namespace tolvane {
namespace {

/// Formats that hold their own sound. Playlists and scripts are not among them: a download could name local files.
constexpr auto selfContainedFormats = "aac,ac3,aiff,amr,ape,asf,au,avi,caf,dss,dts,dv,eac3,flac,flv,loas,matroska,mov,"
                                      "mp3,mpc,mpc8,mpeg,mpegts,mxf,ogg,rm,tta,voc,w64,wav,wv";

AVFormatContext* openFormat(AVIOContext* io)
{
    AVFormatContext* format = FFmpeg::allocated(avformat_alloc_context());
    format->pb = io;
    format->format_whitelist = av_strdup(selfContainedFormats);
    format->protocol_whitelist = av_strdup("none");
    FFmpeg::check(avformat_open_input(&format, "", nullptr, nullptr)); // Frees the context when it fails.
    return format;
}

} // namespace

Demuxer::Demuxer(const QString& path) : m_file(path, MediaFile::Mode::read), m_format(openFormat(m_file.io()))
{
    FFmpeg::check(avformat_find_stream_info(m_format.get(), nullptr));
    m_track = FFmpeg::check(av_find_best_stream(m_format.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0));
    for (AVStream* stream : std::span(m_format->streams, m_format->nb_streams)) {
        if (stream->index != m_track)
            stream->discard = AVDISCARD_ALL;
    }
}

int Demuxer::read(AVPacket& packet)
{
    while (true) {
        av_packet_unref(&packet);
        const int result = av_read_frame(m_format.get(), &packet);
        if (result < 0 || packet.stream_index == m_track)
            return result;
    }
}

Seconds Demuxer::measure()
{
    const auto inSeconds = [](double ticks, AVRational unit) { return Seconds(ticks * unit.num / unit.den); };

    // A guess from the first frames' bit rate is out by a factor of twenty when a recording begins with silence.
    if (m_format->duration_estimation_method != AVFMT_DURATION_FROM_BITRATE) {
        if (track().duration > 0)
            return inSeconds(static_cast<double>(track().duration), track().time_base);
        if (m_format->duration > 0)
            return inSeconds(static_cast<double>(m_format->duration), {1, AV_TIME_BASE});
    }

    double ticks = 0;
    const FFmpeg::Packet packet(FFmpeg::allocated(av_packet_alloc()));
    while (read(*packet) == 0)
        ticks += static_cast<double>(packet->duration);
    return inSeconds(ticks, track().time_base);
}

} // namespace tolvane
