/*
 * Makes and edits 16-bit PCM in byte arrays, which the functions view as samples through spans,
 * and writes it out as WAV files.
 */
#include "support/Audio/Sounds.h"

#include "TolvaneCore/Audio/PCM.h"
#include "TolvanePlatform/Base/Files.h"
#include "support/Base/Sandbox.h"

#include <cmath>
#include <numbers>

namespace tolvane::Sounds {
namespace {

qsizetype bytesIn(Seconds length)
{
    // Rounds to whole samples before counting bytes, so that no length splits a sample.
    return std::llround(length.count() * TargetAudio::sampleRate) * TargetAudio::bytesPerSample;
}

std::span<qint16> writableSamples(QByteArray& pcm)
{
    // `data` detaches the array, so writing through the span does not change other copies of it.
    return {reinterpret_cast<qint16*>(pcm.data()), samplesOf(pcm).size()};
}

} // namespace

QByteArray silence(Seconds length)
{
    return {bytesIn(length), '\0'};
}

QByteArray tone(Seconds length, double amplitude, double hertz)
{
    QByteArray pcm = silence(length);
    double phase = 0;
    for (qint16& sample : writableSamples(pcm)) {
        // An amplitude of 0.5 peaks at 16383. Above 1 the value would no longer fit the sample.
        sample = static_cast<qint16>(32767 * amplitude * std::sin(phase));
        phase += 2 * std::numbers::pi * hertz / TargetAudio::sampleRate;
    }
    return pcm;
}

QByteArray constant(qsizetype samples, qint16 value)
{
    return QByteArray(reinterpret_cast<const char*>(&value), sizeof value).repeated(samples);
}

QByteArray mix(QByteArray base, const QByteArray& added, double gain)
{
    const std::span into = writableSamples(base);
    const std::span from = samplesOf(added);
    // Stops at the end of the shorter track. Sums are clamped and do not wrap: 30000 and 10000
    // give 32767.
    for (std::size_t index = 0; index < std::min(into.size(), from.size()); ++index)
        into[index] = static_cast<qint16>(std::clamp(into[index] + gain * from[index], -32768.0, 32767.0));
    return base;
}

QByteArray stretchBetween(const QByteArray& pcm, Seconds from, Seconds to)
{
    return pcm.mid(bytesIn(from), bytesIn(to - from));
}

std::span<const qint16> samplesOf(const QByteArray& pcm)
{
    // The span borrows from `pcm`, which has to outlive it unchanged. An odd last byte is left
    // out.
    return {reinterpret_cast<const qint16*>(pcm.constData()), static_cast<std::size_t>(pcm.size()) / sizeof(qint16)};
}

QString wavFile(const QString& name, const QByteArray& pcm)
{
    QString path = scratchPath(name);
    Files::write(path, PCM::wav(pcm));
    return path;
}

} // namespace tolvane::Sounds
