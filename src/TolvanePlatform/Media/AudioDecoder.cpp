/*
 * Decodes a file's audio track into 16-bit mono samples at the requested rate. read() runs packets
 * through the demuxer, decoder and converter until `pending` holds enough, and leaves any surplus
 * there for the next call. Errors on the way are noted rather than thrown, so a damaged stretch
 * does not end the decoding.
 */
#include "TolvanePlatform/Media/AudioDecoder.h"

#include "TolvanePlatform/Media/Demuxer.h"
#include "TolvanePlatform/Media/MonoConverter.h"

namespace tolvane {
namespace {

FFmpeg::Codec openDecoder(const AVStream& track)
{
    const AVCodec* decoder = avcodec_find_decoder(track.codecpar->codec_id);
    if (!decoder)
        throw MediaError(AVERROR_DECODER_NOT_FOUND);
    FFmpeg::Codec codec(FFmpeg::allocated(avcodec_alloc_context3(decoder)));
    FFmpeg::check(avcodec_parameters_to_context(codec.get(), track.codecpar));
    // Tells the decoder the unit of the packets' time stamps.
    codec->pkt_timebase = track.time_base;
    FFmpeg::check(avcodec_open2(codec.get(), decoder, nullptr));
    return codec;
}

} // namespace

struct AudioDecoder::State {
    State(const QString& path, double rate) : demuxer(path), codec(openDecoder(demuxer.track())), converter(rate) {}

    void decodeNextPacket()
    {
        // Any failure to read counts as the end, not just a regular end of file.
        ended = !succeeded(demuxer.read(*packet));
        // An empty packet is skipped because the decoder would take it for the end of the stream.
        // The null sent at the real end makes it release the frames it still holds.
        if (ended || packet->size > 0)
            succeeded(avcodec_send_packet(codec.get(), ended ? nullptr : packet.get()));
        while (succeeded(avcodec_receive_frame(codec.get(), frame.get()))) {
            converter.convert(*frame, pending);
            heardSound = true;
        }
        if (!ended)
            return;
        converter.finish(pending);
        // The last error is thrown only if not one frame was decoded. If there was no error
        // either, the result is simply empty.
        if (!heardSound)
            FFmpeg::check(lastError);
    }

    bool succeeded(int result)
    {
        // These two codes are part of normal decoding: no more data, or more input needed first.
        if (result < 0 && result != AVERROR_EOF && result != AVERROR(EAGAIN))
            lastError = result;
        return result >= 0;
    }

    // The order matters: the codec is opened from the demuxer's track.
    Demuxer demuxer;
    FFmpeg::Codec codec;
    MonoConverter converter;
    FFmpeg::Packet packet{FFmpeg::allocated(av_packet_alloc())};
    FFmpeg::Frame frame{FFmpeg::allocated(av_frame_alloc())};
    QByteArray pending;
    int lastError = 0;
    bool heardSound = false;
    bool ended = false;
};

AudioDecoder::AudioDecoder(const QString& path, double rate) : m_state(std::make_unique<State>(path, rate)) {}

AudioDecoder::~AudioDecoder() = default;

Seconds AudioDecoder::duration(const QString& path)
{
    return Demuxer(path).measure();
}

QByteArray AudioDecoder::read(qsizetype count)
{
    const qsizetype bytes = count * static_cast<qsizetype>(sizeof(qint16));
    QByteArray& pending = m_state->pending;
    while (pending.size() < bytes && !m_state->ended)
        m_state->decodeNextPacket();
    // Shorter than asked only once the track has ended, and empty when nothing is left. For 100
    // samples it takes 200 bytes, and if `pending` holds 2048, 1848 stay.
    QByteArray samples = pending.first(std::min(bytes, pending.size()));
    pending.remove(0, samples.size());
    return samples;
}

} // namespace tolvane
