/*
 * Encodes 16-bit little-endian samples to AAC and writes them to a file. write() gathers samples
 * in one reused frame, each full frame goes to the encoder, and the packets that come out go to
 * the current Muxer. The encoder and the part-filled frame outlive the muxer, which is what lets
 * continueIn() change files in mid-stream.
 */
#include "TolvanePlatform/Media/AacWriter.h"

#include "TolvanePlatform/Media/MediaFile.h"

#include <QtEndian>

#include <optional>

namespace tolvane {
namespace {

// Brings samples into the range from -1 up to just under 1: -32768 becomes -1.0 and 16384 becomes
// 0.5.
constexpr float fullScale = 32768;

FFmpeg::Codec openEncoder(int sampleRate, int bitRate)
{
    FFmpeg::silenceLog();
    const AVCodec* encoder = avcodec_find_encoder_by_name("aac");
    if (!encoder)
        throw MediaError(AVERROR_ENCODER_NOT_FOUND);
    FFmpeg::Codec codec(FFmpeg::allocated(avcodec_alloc_context3(encoder)));
    codec->sample_fmt = AV_SAMPLE_FMT_FLTP;
    codec->sample_rate = sampleRate;
    // One tick is one sample, so a frame's time stamp is simply the number of samples before it.
    codec->time_base = {1, sampleRate};
    codec->bit_rate = bitRate;
    // Puts the encoder's setup data in the codec context, from where each Muxer copies it with the
    // stream parameters.
    codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    av_channel_layout_default(&codec->ch_layout, 1);
    FFmpeg::check(av_opt_set(codec->priv_data, "aac_coder", "fast", 0)); // Five times the default's speed.
    FFmpeg::check(avcodec_open2(codec.get(), encoder, nullptr));
    return codec;
}

// Needs an opened codec, because `frame_size` is not known earlier. The format, sample count and
// layout must be set before the buffer is allocated, since they decide its size.
FFmpeg::Frame frameFor(const AVCodecContext& codec)
{
    FFmpeg::Frame frame(FFmpeg::allocated(av_frame_alloc()));
    frame->format = codec.sample_fmt;
    frame->sample_rate = codec.sample_rate;
    frame->nb_samples = codec.frame_size;
    frame->pts = 0;
    av_channel_layout_default(&frame->ch_layout, 1);
    FFmpeg::check(av_frame_get_buffer(frame.get(), 0));
    return frame;
}

/// Puts one encoder's packets into one file.
class Muxer {
public:
    Muxer(const QString& path, const AVCodecContext& codec)
        : m_file(path, MediaFile::Mode::write), m_timeBase(codec.time_base)
    {
        const bool isRaw = path.endsWith(u".aac");
        AVFormatContext* format = nullptr;
        FFmpeg::check(avformat_alloc_output_context2(&format, nullptr, isRaw ? "adts" : "ipod", nullptr));
        // Owned at once, so that a failure in any later step still frees it.
        m_format.reset(format);
        format->pb = m_file.io();
        format->flush_packets = isRaw;
        AVStream* stream = FFmpeg::allocated(avformat_new_stream(format, nullptr));
        // Only a wish: writing the header may replace it, so write() converts each packet's times
        // to whatever the stream ended up with.
        stream->time_base = m_timeBase;
        FFmpeg::check(avcodec_parameters_from_context(stream->codecpar, &codec));
        FFmpeg::check(avformat_write_header(format, nullptr));
    }

    void write(AVPacket& packet)
    {
        av_packet_rescale_ts(&packet, m_timeBase, m_format->streams[0]->time_base);
        FFmpeg::check(av_write_frame(m_format.get(), &packet));
    }

    void close()
    {
        // The trailer is written through the file, so it must come before the file closes.
        FFmpeg::check(av_write_trailer(m_format.get()));
        m_file.close();
    }

private:
    // Declared before m_format, so it is still there when the format context that points to its
    // io() is freed.
    MediaFile m_file;
    AVRational m_timeBase;
    Owned<AVFormatContext, avformat_free_context> m_format;
};

} // namespace

struct AacWriter::State {
    State(int sampleRate, int bitRate) : codec(openEncoder(sampleRate, bitRate)), frame(frameFor(*codec)) {}

    void encodeFilledSamples()
    {
        // Less than a full frame arrives here only from finish(), as the encoder takes a short
        // frame only at the very end.
        frame->nb_samples = std::exchange(filled, 0);
        encode(frame.get());
        frame->pts += frame->nb_samples;
        // The encoder may still hold a reference to the buffer. This moves the frame to a new one
        // if so, before write() fills it again.
        FFmpeg::check(av_frame_make_writable(frame.get()));
    }

    /// Null ends the stream.
    void encode(const AVFrame* samples)
    {
        FFmpeg::check(avcodec_send_frame(codec.get(), samples));
        while (true) {
            const int result = avcodec_receive_packet(codec.get(), packet.get());
            // Either the encoder wants more samples or it has been drained. One frame may yield no
            // packet at all, since the encoder holds some back.
            if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
                return;
            FFmpeg::check(result);
            muxer->write(*packet);
        }
    }

    FFmpeg::Codec codec;
    FFmpeg::Frame frame;
    FFmpeg::Packet packet{FFmpeg::allocated(av_packet_alloc())};
    int filled = 0;
    // Optional because it can be built only once the encoder is open, and because continueIn()
    // builds it anew.
    std::optional<Muxer> muxer;
};

AacWriter::AacWriter(const QString& path, int sampleRate, int bitRate)
    : m_state(std::make_unique<State>(sampleRate, bitRate))
{
    m_state->muxer.emplace(path, *m_state->codec);
}

AacWriter::~AacWriter() = default;

void AacWriter::write(QByteArrayView pcm)
{
    State& state = *m_state;
    for (qsizetype offset = 0; offset + 1 < pcm.size(); offset += 2) {
        // Fetched anew for each sample, because encodeFilledSamples() may have changed the buffer.
        auto* samples = reinterpret_cast<float*>(state.frame->data[0]);
        samples[state.filled++] = static_cast<float>(qFromLittleEndian<qint16>(pcm.data() + offset)) / fullScale;
        if (state.filled == state.codec->frame_size)
            state.encodeFilledSamples();
    }
}

void AacWriter::continueIn(const QString& path)
{
    // Nothing is flushed here: samples still in the frame or the encoder end up in the next file.
    m_state->muxer->close();
    m_state->muxer.emplace(path, *m_state->codec);
}

void AacWriter::finish()
{
    if (m_state->filled > 0)
        m_state->encodeFilledSamples();
    // The remaining samples must go in before this null, after which the encoder accepts no more.
    m_state->encode(nullptr);
    m_state->muxer->close();
}

} // namespace tolvane
