#pragma once

#include <QByteArrayView>

/// The one form of sound inside the program: 16 kHz, mono, signed 16-bit little-endian samples.
namespace tolvane::TargetAudio {

inline constexpr int sampleRate = 16000;
inline constexpr int bytesPerSample = 2;
inline constexpr int bytesPerSecond = sampleRate * bytesPerSample;
/// What a capture source delivers at a time: 50 ms.
inline constexpr int chunkBytes = 1600;

/// The loudness meter: 0 up to −55 dBFS, 1 from −5 dBFS, and linear in decibels between them.
[[nodiscard]] float level(QByteArrayView pcm);

} // namespace tolvane::TargetAudio
