/*
 * Removes echo with WebRTC's audio processing, one 10 ms mono frame at a time, behind plain C
 * functions. A handle joins a processing object to one frame buffer, both set to the same sample
 * rate at creation. Processing passes the far frame and then the near frame through that one
 * buffer, which is why two calls on a handle must not overlap.
 */
#include "TolvaneAEC/tolvane_aec.h"

#include <algorithm>
#include <array>
#include <memory>

#include <webrtc/modules/audio_processing/include/audio_processing.h>
#include <webrtc/modules/interface/module_common_types.h>

struct tolvane_aec {
    std::unique_ptr<webrtc::AudioProcessing> processing;
    /// The library works in place on a frame of its own kind.
    webrtc::AudioFrame frame;
};

namespace {

constexpr std::array supportedRates{8000, 16000, 32000, 48000};
// A rate divided by this gives the samples in a frame: 48000 / 100 = 480.
constexpr int framesPerSecond = 100;

enum Status : std::int32_t { processed = 0, nullArgument = -1, farRefused = -2, nearRefused = -3 };

std::unique_ptr<webrtc::AudioProcessing> makeProcessing(int rate)
{
    // With the defaults, an echo that comes 100 ms late is hardly touched.
    webrtc::Config config;
    // The config takes ownership of the options passed to Set(), so they are not deleted here.
    config.Set(new webrtc::ExtendedFilter(true));
    config.Set(new webrtc::DelayAgnostic(true));

    std::unique_ptr<webrtc::AudioProcessing> processing(webrtc::AudioProcessing::Create(config));
    // The one format serves for all four streams: input and output, near and far.
    const webrtc::StreamConfig mono(rate, 1);
    // The null check has to stay first, as the later conditions use the object. If any step fails,
    // the unique_ptr frees it and the caller gets null.
    if (!processing || processing->Initialize({{mono, mono, mono, mono}}) != 0 ||
        processing->high_pass_filter()->Enable(true) != 0 || processing->echo_cancellation()->Enable(true) != 0)
        return nullptr;
    return processing;
}

} // namespace

tolvane_aec* tolvane_aec_create(std::int32_t sample_rate_hz)
{
    if (std::ranges::find(supportedRates, sample_rate_hz) == supportedRates.end())
        return nullptr;
    auto handle = std::make_unique<tolvane_aec>();
    handle->processing = makeProcessing(sample_rate_hz);
    handle->frame.sample_rate_hz_ = sample_rate_hz;
    handle->frame.num_channels_ = 1;
    handle->frame.samples_per_channel_ = static_cast<std::size_t>(sample_rate_hz / framesPerSecond);
    // Without a processing object, the unique_ptr frees the half-built handle. Otherwise release()
    // passes it to the caller, who has to give it to tolvane_aec_destroy().
    return handle->processing ? handle.release() : nullptr;
}

std::int32_t tolvane_aec_frame_length(const tolvane_aec* handle)
{
    return handle ? static_cast<std::int32_t>(handle->frame.samples_per_channel_) : 0;
}

std::int32_t tolvane_aec_process(tolvane_aec* handle, const std::int16_t* far, std::int16_t* near)
{
    if (!handle || !far || !near)
        return nullArgument;
    webrtc::AudioProcessing& processing = *handle->processing;
    webrtc::AudioFrame& frame = handle->frame;

    // The copy keeps the caller's far samples unchanged, as the library writes into the frame.
    // This step must finish before the near samples overwrite the same buffer.
    std::copy_n(far, frame.samples_per_channel_, frame.data_);
    if (processing.ProcessReverseStream(&frame) != 0)
        return farRefused;

    // The library expects a delay before each ProcessStream() call while echo cancellation is on.
    processing.set_stream_delay_ms(0); // The caller has aligned the tracks.
    std::copy_n(near, frame.samples_per_channel_, frame.data_);
    if (processing.ProcessStream(&frame) != 0)
        return nearRefused;
    // Reached only on success, so a refused frame leaves the caller's near samples as they were.
    std::copy_n(frame.data_, frame.samples_per_channel_, near);
    return processed;
}

void tolvane_aec_destroy(tolvane_aec* handle)
{
    delete handle;
}
