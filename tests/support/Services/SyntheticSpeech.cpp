#include "support/Services/SyntheticSpeech.h"

#include <QtEndian>

#include <cmath>
#include <numbers>

namespace tolvane {

QByteArray syntheticSpeechPCM(Seconds seconds, double amplitude)
{
    constexpr int sampleRate = 16000;
    constexpr int pitch = 220;

    // The tone repeats every second, so long takes cost no more sines than short ones.
    QByteArray oneSecond(2 * sampleRate, Qt::Uninitialized);
    for (int index = 0; index < sampleRate; ++index) {
        const double sample = amplitude * 32767 * std::sin(2 * std::numbers::pi * pitch * index / sampleRate);
        qToLittleEndian(static_cast<qint16>(sample), oneSecond.data() + 2 * index);
    }
    const auto samples = static_cast<qsizetype>(std::max(seconds.count(), 0.0) * sampleRate);
    return oneSecond.repeated(samples / sampleRate) + oneSecond.first(2 * (samples % sampleRate));
}

} // namespace tolvane
