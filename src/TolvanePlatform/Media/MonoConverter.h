#pragma once

#include "TolvanePlatform/Media/FFmpeg.h"

#include <QByteArray>

#include <vector>

#include <soxr.h>

namespace tolvane {

/// Turns decoded frames into 16-bit mono samples at any rate, a fractional one too. It follows a file whose format
/// changes on the way. Every failure is a `ConversionError`.
class MonoConverter {
public:
    explicit MonoConverter(double rate) : m_rate(rate) {}

    /// Appends the samples that `frame` completes to `pcm`.
    void convert(const AVFrame& frame, QByteArray& pcm);
    /// Appends the samples that the filter still holds.
    void finish(QByteArray& pcm);

private:
    struct Format {
        int rate = 0;
        int channels = 0;
        int sampleFormat = AV_SAMPLE_FMT_NONE;

        bool operator==(const Format&) const = default;
    };

    void prepareMixer(const AVFrame& frame);
    void prepareResampler(int sourceRate);
    void resample(const float* samples, std::size_t count, QByteArray& pcm);

    double m_rate;
    Format m_source;
    FFmpeg::Object<SwrContext, swr_free> m_mixer;
    Owned<soxr, soxr_delete> m_resampler;
    std::vector<float> m_mixed;
};

} // namespace tolvane
