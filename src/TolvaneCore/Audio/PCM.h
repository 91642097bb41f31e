#pragma once

#include "TolvaneCore/Audio/TargetAudio.h"
#include "TolvanePlatform/Base/Time.h"

#include <QByteArray>

#include <vector>

/// Buffers of signed 16-bit little-endian mono samples. An odd last byte is no sample, a window is 50 ms, and a rate
/// is at least 20.
namespace tolvane::PCM {

[[nodiscard]] Seconds seconds(QByteArrayView pcm, int sampleRate = TargetAudio::sampleRate);

/// An empty buffer with room for a quarter of an hour and more. Room costs no memory until it is filled, whereas a
/// buffer that grows leaves its earlier copies behind in the heap.
[[nodiscard]] QByteArray takeBuffer();

/// The root mean square, where full scale is 1.
[[nodiscard]] double rms(QByteArrayView pcm);

/// The `rms` of the loudest window.
[[nodiscard]] double peakLevel(QByteArrayView pcm, int sampleRate = TargetAudio::sampleRate);

/// The voiced stretch with `padding` around it. A buffer too short or too even to judge comes back whole.
[[nodiscard]] QByteArray trimSilence(const QByteArray& pcm, int sampleRate, Seconds padding);

/// One or more pieces of at most `maxSeconds`, each cut at the quietest point of its last `searchSeconds`.
/// Both count in whole seconds. The pieces point into `pcm`.
[[nodiscard]] std::vector<QByteArrayView> split(QByteArrayView pcm, Seconds maxSeconds, Seconds searchSeconds,
                                                int sampleRate = TargetAudio::sampleRate);

/// What a WAV file holds in front of these samples.
[[nodiscard]] QByteArray wavHeader(QByteArrayView pcm, int sampleRate = TargetAudio::sampleRate);
/// A complete WAV file.
[[nodiscard]] QByteArray wav(QByteArrayView pcm, int sampleRate = TargetAudio::sampleRate);

} // namespace tolvane::PCM
