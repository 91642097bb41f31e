/*
 * Encodes PCM into a row of numbered AAC files, and later joins them into one stream. `append`
 * lets `needsNewPiece` and `startPiece` choose the file, writes, and then counts the samples from
 * which lengths are worked out. One mutex covers the writer, the counts and the two flags that end
 * a recording; the private helpers rely on `append` holding it. `pieces` and `join` are static and
 * work from the files alone.
 */
#include "TolvaneCore/Audio/TrackRecorder.h"

#include "TolvaneCore/Audio/ADTS.h"
#include "TolvaneCore/Audio/AudioLength.h"
#include "TolvaneCore/Audio/TargetAudio.h"
#include "TolvaneCore/Text/Numbers.h"
#include "TolvanePlatform/Base/AtomicFile.h"
#include "TolvanePlatform/Base/Error.h"
#include "TolvanePlatform/Base/Files.h"
#include "TolvanePlatform/Media/AacWriter.h"

namespace tolvane {
namespace {

constexpr int bitRate = 32000;
// Leading zeros keep the names in number order when sorted as text, up to 9999.
constexpr int pieceNumberDigits = 4;

Seconds secondsOf(qint64 samples)
{
    return Seconds(static_cast<double>(samples) / TargetAudio::sampleRate);
}

} // namespace

TrackRecorder::TrackRecorder(QString folder, QString name, Seconds pieceSeconds, Clock& clock)
    : m_folder(std::move(folder)), m_name(std::move(name)), m_pieceSeconds(pieceSeconds), m_clock(clock)
{
    Files::makeFolder(m_folder);
}

// Finishes the last file even when nobody has called `close`.
TrackRecorder::~TrackRecorder()
{
    close();
}

bool TrackRecorder::append(QByteArrayView pcm)
{
    const std::scoped_lock lock(m_mutex);
    if (m_closed || m_failed)
        return false;
    // Whole division: a single byte makes no sample, so it is accepted and stores nothing.
    const qsizetype samples = pcm.size() / TargetAudio::bytesPerSample;
    if (samples == 0)
        return true;

    // Taken before the encoder is set up, because the two tracks of a meeting are aligned by this date.
    if (!m_writer)
        m_firstAppendAt = m_clock.now();
    try {
        if (needsNewPiece(samples))
            startPiece();
        m_writer->write(pcm);
    } catch (const PlatformError&) {
        m_writer.reset();
        m_failed = true;
        return false;
    }
    // Counted only after the write, so that a chunk that fails does not add to `seconds`.
    m_samplesInPiece += samples;
    m_storedSamples += samples;
    return true;
}

void TrackRecorder::close()
{
    const std::scoped_lock lock(m_mutex);
    m_closed = true;
    try {
        // The exchange empties `m_writer` even when `finish` throws, so a second `close` has
        // nothing left to finish.
        if (const auto writer = std::exchange(m_writer, nullptr))
            writer->finish();
    } catch (const PlatformError&) {
        m_failed = true;
    }
}

Seconds TrackRecorder::seconds() const
{
    const std::scoped_lock lock(m_mutex);
    return secondsOf(m_storedSamples);
}

bool TrackRecorder::failed() const
{
    const std::scoped_lock lock(m_mutex);
    return m_failed;
}

std::optional<QDateTime> TrackRecorder::firstAppendAt() const
{
    const std::scoped_lock lock(m_mutex);
    // The date is set before the first write, so it is held back until samples have really been
    // stored.
    return m_storedSamples > 0 ? m_firstAppendAt : std::nullopt;
}

// A chunk is not split between files. With pieces of 10 s, or 160000 samples, a chunk of 800 still
// fits after 159200, and the next one starts a new file.
bool TrackRecorder::needsNewPiece(qsizetype samples) const
{
    constexpr Seconds roundingMargin = 1ns;
    return !m_writer || secondsOf(m_samplesInPiece + samples) > m_pieceSeconds + roundingMargin;
}

void TrackRecorder::startPiece()
{
    const QString path = Files::join(m_folder, m_name + '-' + Numbers::padded(++m_index, pieceNumberDigits) + ".aac");
    if (m_writer)
        m_writer->continueIn(path);
    else
        m_writer = std::make_unique<AacWriter>(path, TargetAudio::sampleRate, bitRate);
    m_samplesInPiece = 0;
}

QStringList TrackRecorder::pieces(const QString& folder, const QString& name)
{
    QStringList paths;
    try {
        for (const QString& entry : Files::list(folder)) {
            // The dash keeps out a longer name that begins with this one, and the ending keeps out
            // the file that `join` writes.
            if (entry.startsWith(name + '-') && entry.endsWith(u".aac"))
                paths.append(Files::join(folder, entry));
        }
    } catch (const SystemError&) {
        return {};
    }
    return paths;
}

std::optional<QString> TrackRecorder::join(const QString& folder, const QString& name, Seconds maxSeconds)
{
    const QString path = Files::join(folder, name + "-joined.m4a");
    // Opened only once there are frames to write, so that a track without sound creates no file.
    std::optional<AtomicFile> output;
    Seconds total = 0s;
    for (const QString& piece : pieces(folder, name)) {
        const Seconds length = AudioLength::seconds(piece);
        if (length <= 0s)
            continue;
        // Even a piece that fits goes through the frame walk: a torn last frame would swallow the next piece's first.
        const bool fits = total + length <= maxSeconds;
        // With 100 s allowed and pieces of 60 s, the first goes in whole, the second is cut to at
        // most 40 s, and the loop ends.
        const QByteArray frames = ADTS::prefix(Files::read(piece), fits ? Seconds::max() : maxSeconds - total);
        if (!frames.isEmpty()) {
            if (!output)
                output.emplace(path);
            output->write(frames);
        }
        if (!fits)
            break;
        total += length;
    }
    if (!output)
        return std::nullopt;
    output->commit();
    return path;
}

} // namespace tolvane
