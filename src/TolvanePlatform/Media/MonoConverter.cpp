/*
 * Mixes each frame down to one channel of floats at its own rate, then brings that to the wanted
 * rate and to 16 bits with soxr. Mixer and resampler are built for the first frame and again
 * whenever the format changes. Call `finish` after the last frame, or the end of the sound stays
 * behind in the filter.
 */
#include "TolvanePlatform/Media/MonoConverter.h"

#include <array>

namespace tolvane {
namespace {

/// A file that claims a rate of 1 Hz would make gigabytes out of one frame.
constexpr int lowestRate = 1000;
constexpr int highestRate = 3'000'000;

} // namespace

void MonoConverter::convert(const AVFrame& frame, QByteArray& pcm)
{
    if (const Format format{frame.sample_rate, frame.ch_layout.nb_channels, frame.format}; format != m_source) {
        // Drains the old resampler first, so that its last samples come before those of the new
        // format.
        finish(pcm);
        prepareResampler(format.rate);
        prepareMixer(frame);
        // Set last: if a preparation throws, `m_source` is still empty and the next frame prepares
        // everything again.
        m_source = format;
    }

    // The mixer keeps the rate, so 1024 samples in give no more than 1024 out.
    m_mixed.resize(static_cast<std::size_t>(frame.nb_samples));
    auto* output = reinterpret_cast<uint8_t*>(m_mixed.data());
    const int count = swr_convert(m_mixer.get(), &output, frame.nb_samples,
                                  const_cast<const uint8_t**>(frame.extended_data), frame.nb_samples);
    if (count < 0)
        throw ConversionError();
    if (count > 0)
        resample(m_mixed.data(), static_cast<std::size_t>(count), pcm);
}

void MonoConverter::finish(QByteArray& pcm)
{
    // Before the first frame, or on a second call in a row, there is nothing to drain.
    if (m_resampler)
        resample(nullptr, 0, pcm);
    m_resampler.reset();
    m_source = {};
}

void MonoConverter::prepareMixer(const AVFrame& frame)
{
    AVChannelLayout mono{};
    av_channel_layout_default(&mono, 1);
    AVChannelLayout layout = frame.ch_layout;
    // Mono, stereo and layouts without a native order are taken as the default for their channel
    // count.
    if (layout.order != AV_CHANNEL_ORDER_NATIVE || layout.nb_channels <= 2)
        av_channel_layout_default(&layout, frame.ch_layout.nb_channels);

    SwrContext* mixer = nullptr;
    swr_alloc_set_opts2(&mixer, &mono, AV_SAMPLE_FMT_FLT, frame.sample_rate, &layout,
                        static_cast<AVSampleFormat>(frame.format), frame.sample_rate, 0, nullptr);
    m_mixer.reset(mixer);
    // Without the limit, two loud channels add up to more than full scale.
    if (!mixer || av_opt_set_double(mixer, "rematrix_maxval", 1, 0) < 0 || swr_init(mixer) < 0)
        throw ConversionError();
}

void MonoConverter::prepareResampler(int sourceRate)
{
    if (sourceRate < lowestRate || sourceRate > highestRate)
        throw ConversionError();
    soxr_io_spec_t formats = soxr_io_spec(SOXR_FLOAT32_I, SOXR_INT16_I);
    formats.flags |= SOXR_NO_DITHER; // Silence must stay silence.
    const soxr_quality_spec_t quality = soxr_quality_spec(SOXR_HQ, 0);
    m_resampler.reset(soxr_create(sourceRate, m_rate, 1, nullptr, &formats, &quality, nullptr));
    if (!m_resampler)
        throw ConversionError();
}

/// Null `samples` end the stream.
void MonoConverter::resample(const float* samples, std::size_t count, QByteArray& pcm)
{
    std::array<qint16, 4096> output;
    std::size_t made = 0;
    // A full block may mean that more is waiting, so the loop ends on a short one: 10,000 finished
    // samples come out as 4096, 4096 and 1808.
    do {
        std::size_t used = 0;
        if (soxr_process(m_resampler.get(), samples, count, &used, output.data(), output.size(), &made))
            throw ConversionError();
        pcm.append(reinterpret_cast<const char*>(output.data()),
                   static_cast<qsizetype>(made) * static_cast<qsizetype>(sizeof(qint16)));
        samples += used;
        count -= used;
    } while (count > 0 || made == output.size());
}

} // namespace tolvane
