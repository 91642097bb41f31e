#pragma once

#include "TolvanePlatform/Base/Time.h"

#include <QByteArray>

#include <span>

/// Sound for tests, as `TargetAudio`.
namespace tolvane::Sounds {

[[nodiscard]] QByteArray silence(Seconds length);
/// `amplitude` is a share of full scale.
[[nodiscard]] QByteArray tone(Seconds length, double amplitude = 0.3, double hertz = 440);
[[nodiscard]] QByteArray constant(qsizetype samples, qint16 value);

/// `base` with `added` on top of it, scaled by `gain`. The result is as long as `base`.
[[nodiscard]] QByteArray mix(QByteArray base, const QByteArray& added, double gain = 1);

[[nodiscard]] QByteArray stretchBetween(const QByteArray& pcm, Seconds from, Seconds to);
[[nodiscard]] std::span<const qint16> samplesOf(const QByteArray& pcm);

/// Writes a WAV file of that name into the sandbox, and returns its path.
QString wavFile(const QString& name, const QByteArray& pcm);

} // namespace tolvane::Sounds
