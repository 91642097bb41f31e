/*
 * Cuts a stream of samples into chunks of about the target length, at a pause if there is one near
 * the end. Audio gathers in one buffer, and each cut moves the offset on by its length, so offset
 * plus buffer size is the position reached so far. Holes in the arrival times are filled with
 * silence first, to keep later chunks at their true times.
 */
#include "TolvaneCore/Meetings/MeetingChunker.h"

#include "TolvaneCore/Audio/TargetAudio.h"
#include "TolvaneCore/Text/Numbers.h"

#include <QtEndian>

#include <algorithm>
#include <cstdlib>

namespace tolvane {
namespace {

using TargetAudio::bytesPerSample;
using TargetAudio::bytesPerSecond;

constexpr qsizetype windowsPerSecond = 20;
// One window lasts 50 ms, and pauses are found in steps of that size.
constexpr qsizetype windowBytes = bytesPerSecond / windowsPerSecond;

Seconds secondsOf(qint64 bytes)
{
    return Seconds(static_cast<double>(bytes) / bytesPerSecond);
}

/// In whole multiples of `unit`.
qint64 bytesOf(Seconds duration, qsizetype unit)
{
    return Numbers::toInteger(duration.count() * bytesPerSecond) / unit * unit;
}

int sampleAt(QByteArrayView pcm, qsizetype byte)
{
    return qFromLittleEndian<qint16>(pcm.data() + byte);
}

qint64 energy(QByteArrayView window)
{
    // A square can reach 32768² = 1073741824, so two of them would already overflow a signed
    // 32-bit sum.
    qint64 sum = 0;
    for (qsizetype byte = 0; byte < window.size(); byte += bytesPerSample)
        sum += qint64{sampleAt(window, byte)} * sampleAt(window, byte);
    return sum;
}

} // namespace

Seconds MeetingChunker::Chunk::seconds() const
{
    return secondsOf(pcm.size());
}

// The target is at least one window, since a target of zero would keep `cutFullChunks` looping
// forever.
MeetingChunker::MeetingChunker(Seconds target, Seconds search)
    : m_targetBytes(std::max<qint64>(bytesOf(target, windowBytes), windowBytes)),
      m_searchWindows(Numbers::toInteger(search.count() * windowsPerSecond))
{}

std::vector<MeetingChunker::Chunk> MeetingChunker::append(QByteArrayView pcm, std::optional<Seconds> arrivedAt)
{
    std::vector<Chunk> chunks;
    // The hole is measured from the end of the buffer, so it must be filled before `pcm` is added.
    // The arrival time therefore stands for the start of `pcm`.
    if (arrivedAt)
        padUntil(*arrivedAt, chunks);
    m_buffer.append(pcm);
    cutFullChunks(chunks);
    return chunks;
}

std::optional<MeetingChunker::Chunk> MeetingChunker::flush()
{
    constexpr Seconds shortest = 0.5s;
    // Even a rest too short to return is taken out of the buffer and counted in the offset.
    Chunk rest = take(m_buffer.size());
    return rest.seconds() >= shortest ? std::optional(std::move(rest)) : std::nullopt;
}

bool MeetingChunker::isSilent(QByteArrayView pcm)
{
    constexpr int audiblePeak = 300;
    for (qsizetype byte = 0; byte + bytesPerSample <= pcm.size(); byte += bytesPerSample) {
        if (std::abs(sampleAt(pcm, byte)) >= audiblePeak)
            return false;
    }
    return true;
}

void MeetingChunker::padUntil(Seconds time, std::vector<Chunk>& chunks)
{
    constexpr Seconds toleratedDelay = 1s;
    const Seconds hole = time - secondsOf(m_offset + m_buffer.size());
    if (hole <= toleratedDelay)
        return;

    qint64 missing = bytesOf(hole, bytesPerSample);
    // Runs until the buffer holds only zeros or is empty, so that real sound still leaves in a
    // chunk.
    while (missing > 0 && m_buffer.count('\0') < m_buffer.size()) {
        const qint64 filled = std::min<qint64>(missing, m_targetBytes - m_buffer.size());
        m_buffer.append(filled, '\0');
        missing -= filled;
        cutFullChunks(chunks);
    }
    if (missing == 0)
        return;

    // Only silence is left. After a suspend that is hours of it, so whole chunks are counted rather than made.
    const qint64 silence = m_buffer.size() + missing;
    // With a target of 30 s, an empty buffer and a hole of 100 s, 10 s of silence stay buffered
    // and the offset moves on by 90 s.
    m_buffer.fill('\0', silence % m_targetBytes);
    m_offset += silence - m_buffer.size();
}

void MeetingChunker::cutFullChunks(std::vector<Chunk>& chunks)
{
    while (m_buffer.size() >= m_targetBytes)
        chunks.push_back(take(cutLength()));
}

qsizetype MeetingChunker::cutLength() const
{
    const qsizetype end = m_targetBytes / windowBytes;
    const qsizetype first = std::max<qsizetype>(0, end - m_searchWindows);
    std::vector<qint64> energies;
    for (qsizetype window = first; window < end; ++window)
        energies.push_back(energy(QByteArrayView(m_buffer).sliced(window * windowBytes, windowBytes)));
    if (energies.empty())
        return m_targetBytes;

    // The position must be found before sorting, which loses the order of the windows.
    const qsizetype quietest = first + (std::ranges::min_element(energies) - energies.begin());
    std::ranges::sort(energies);
    constexpr int timesQuieterThanMedian = 4;
    // A lowest energy of 100 is a pause beside a median of 500, as 400 < 500, but not beside 400.
    // In pure silence 0 < 0 fails, and the cut falls at the target.
    const bool isPause = energies.front() * timesQuieterThanMedian < energies[energies.size() / 2];
    return isPause ? (quietest + 1) * windowBytes : m_targetBytes;
}

MeetingChunker::Chunk MeetingChunker::take(qsizetype length)
{
    Chunk chunk{secondsOf(m_offset), m_buffer.first(length)};
    m_buffer.remove(0, length);
    m_offset += length;
    return chunk;
}

} // namespace tolvane
