/*
 * Measures and cuts raw sample buffers by the loudness of short windows. `trimSilence` derives a
 * threshold from all the window levels and drops what lies outside the voiced stretch, `split`
 * looks for the quietest window before each size limit, and `wav` joins a header and the samples.
 * Offsets into a buffer must stay even, since a piece that began on an odd byte would pair the
 * wrong halves of its samples.
 */
#include "TolvaneCore/Audio/PCM.h"

#include "TolvaneCore/Text/Numbers.h"

#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tolvane::PCM {
namespace {

using TargetAudio::bytesPerSample;

constexpr int windowsPerSecond = 20;

qsizetype windowBytes(int sampleRate)
{
    // 16000 Hz gives 800 samples, or 1600 bytes. The minimum of one sample keeps the loops that
    // step by a window moving.
    return qsizetype{bytesPerSample} * std::max(sampleRate / windowsPerSecond, 1);
}

qsizetype wholeUnits(double count)
{
    // A negative count becomes 0, and the upper bound leaves room for the multiplications by rate
    // and sample size that follow.
    return std::clamp<qint64>(Numbers::toInteger(count), 0, std::numeric_limits<qint32>::max());
}

// Takes its own copy, because `nth_element` reorders the levels while the caller still needs them
// in time order. The list must not be empty.
double voiceThreshold(std::vector<double> levels)
{
    constexpr double timesNoiseFloor = 3;
    constexpr double leastThreshold = 0.008;

    // The level a fifth of the way up stands for the noise: of 20 windows, the fifth quietest.
    const auto noiseFloor = levels.begin() + std::ssize(levels) / 5;
    std::ranges::nth_element(levels, noiseFloor);
    // A floor of 0.01 gives 0.03, while one of 0.001 would give 0.003 and is raised to 0.008.
    return std::max(timesNoiseFloor * *noiseFloor, leastThreshold);
}

/// The middle of the earliest quietest window between `from` and `limit`, or `limit` when none fits.
qsizetype quietestPoint(QByteArrayView pcm, qsizetype from, qsizetype limit, qsizetype window)
{
    qsizetype point = limit;
    double quietest = std::numeric_limits<double>::infinity();
    for (qsizetype start = from; start + window <= limit; start += window) {
        if (const double level = rms(pcm.sliced(start, window)); level < quietest) {
            quietest = level;
            point = start + window / 2;
        }
    }
    // Half a window can be an odd number of bytes: at 11025 Hz it is 551 of 1102, so the point
    // moves back by one.
    return point - point % bytesPerSample;
}

} // namespace

Seconds seconds(QByteArrayView pcm, int sampleRate)
{
    const qsizetype samples = pcm.size() / bytesPerSample;
    return Seconds(static_cast<double>(samples) / sampleRate);
}

QByteArray takeBuffer()
{
    // From this size on the allocator always maps a block by itself, and hands it back to the system afterwards.
    constexpr qsizetype room = 32 << 20;

    QByteArray buffer;
    buffer.reserve(room);
    return buffer;
}

double rms(QByteArrayView pcm)
{
    constexpr double fullScale = 32768;

    const qsizetype count = pcm.size() / bytesPerSample;
    qint64 sum = 0;
    for (qsizetype index = 0; index < count; ++index) {
        const qint64 sample = qFromLittleEndian<qint16>(pcm.data() + index * bytesPerSample);
        sum += sample * sample;
    }
    // An empty buffer divides by 1 and gives 0. Samples that are all 16384 give 0.5.
    return std::sqrt(static_cast<double>(sum) / static_cast<double>(std::max<qsizetype>(count, 1))) / fullScale;
}

double peakLevel(QByteArrayView pcm, int sampleRate)
{
    const qsizetype window = windowBytes(sampleRate);
    double peak = 0;
    // The last window may be short and still counts, unlike in `trimSilence`, which judges whole
    // windows only.
    for (qsizetype start = 0; start < pcm.size(); start += window)
        peak = std::max(peak, rms(pcm.sliced(start, std::min(window, pcm.size() - start))));
    return peak;
}

QByteArray trimSilence(const QByteArray& pcm, int sampleRate, Seconds padding)
{
    constexpr int tooFewWindows = 4;

    const qsizetype window = windowBytes(sampleRate);
    if (pcm.size() <= tooFewWindows * window)
        return pcm;

    std::vector<double> levels;
    for (qsizetype start = 0; start + window <= pcm.size(); start += window)
        levels.push_back(rms(QByteArrayView(pcm).sliced(start, window)));

    const auto isVoiced = [threshold = voiceThreshold(levels)](double level) { return level > threshold; };
    const qsizetype first = std::ranges::find_if(levels, isVoiced) - levels.begin();
    // Searching backwards gives the index after the last voiced window, or 0 when there is none.
    // With windows 3 to 6 of 10 voiced, `first` is 3 and `pastLast` 7.
    const qsizetype pastLast = levels.rend() - std::find_if(levels.rbegin(), levels.rend(), isVoiced);
    if (pastLast == 0)
        return pcm;

    // A padding of 0.2 s is 4 windows. In that example both ends would overshoot, at -1 and 11, so
    // they are held to the buffer.
    const qsizetype pad = wholeUnits(padding.count() * windowsPerSecond);
    const qsizetype start = std::max<qsizetype>(0, first - pad) * window;
    return pcm.sliced(start, std::min((pastLast + pad) * window, pcm.size()) - start);
}

std::vector<QByteArrayView> split(QByteArrayView pcm, Seconds maxSeconds, Seconds searchSeconds, int sampleRate)
{
    const qsizetype window = windowBytes(sampleRate);
    // At least one second, since a limit of 0 would never let the loop below advance.
    const qsizetype maxBytes = std::max<qsizetype>(wholeUnits(maxSeconds.count()), 1) * sampleRate * bytesPerSample;
    const qsizetype searchBytes = wholeUnits(searchSeconds.count()) * sampleRate * bytesPerSample;

    std::vector<QByteArrayView> pieces;
    qsizetype start = 0;
    while (pcm.size() - start > maxBytes) {
        const qsizetype limit = start + maxBytes;
        // The search starts no earlier than one window into the piece, even when `searchSeconds`
        // exceeds `maxSeconds`, so no piece is empty. With 30 s and 5 s, the first cut falls
        // between 25 s and 30 s.
        const qsizetype cut = quietestPoint(pcm, std::max(start + window, limit - searchBytes), limit, window);
        pieces.push_back(pcm.sliced(start, cut - start));
        start = cut;
    }
    // The rest is added even when it is empty, so an empty buffer gives one empty piece.
    pieces.push_back(pcm.sliced(start));
    return pieces;
}

QByteArray wavHeader(QByteArrayView pcm, int sampleRate)
{
    // The first size field counts what follows it: the 44 header bytes less the 8 up to its end,
    // plus the samples.
    constexpr quint32 headerBytesAfterSize = 36;
    constexpr quint32 formatBytes = 16;
    constexpr quint16 integerSamples = 1;
    constexpr quint16 channels = 1;
    const auto size = static_cast<quint32>(pcm.size());
    const auto rate = static_cast<quint32>(sampleRate);

    QByteArray file;
    QDataStream header(&file, QIODevice::WriteOnly);
    header.setByteOrder(QDataStream::LittleEndian);
    header.writeRawData("RIFF", 4);
    header << size + headerBytesAfterSize;
    header.writeRawData("WAVEfmt ", 8);
    // `QDataStream` writes as many bytes as the type of each value has, so the types fix the
    // layout. A plain int in place of a `quint16` would shift all that follows.
    header << formatBytes << integerSamples << channels << rate << rate * bytesPerSample << quint16{bytesPerSample}
           << quint16{8 * bytesPerSample};
    header.writeRawData("data", 4);
    header << size;
    return file;
}

QByteArray wav(QByteArrayView pcm, int sampleRate)
{
    return wavHeader(pcm, sampleRate).append(pcm);
}

} // namespace tolvane::PCM
