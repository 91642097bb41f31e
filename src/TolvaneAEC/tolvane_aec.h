#pragma once

// The flat interface over the echo canceller. Samples are 16-bit mono, and a frame is 10 ms.
// Any thread may use a handle, one at a time.

#include <cstdint>

extern "C" {

struct tolvane_aec;

/// Null for a rate other than 8000, 16000, 32000 or 48000 Hz.
tolvane_aec* tolvane_aec_create(std::int32_t sample_rate_hz);

/// Samples in a frame; 0 for a null handle.
std::int32_t tolvane_aec_frame_length(const tolvane_aec* handle);

/// Takes the echo of the frame `far` out of the frame `near`.
/// Returns 0, or -1 for a null argument, -2 when the far frame is refused and -3 when the near one is.
std::int32_t tolvane_aec_process(tolvane_aec* handle, const std::int16_t* far, std::int16_t* near);

/// A null handle is ignored.
void tolvane_aec_destroy(tolvane_aec* handle);
}
