/*
 * Runs two recordings through an echo canceller in step and encodes what is left of the near one.
 * `clean` compares the lengths to settle the stretch, shifts the far `MonoReader` onto the near
 * track's timeline, and from then on reads equally many samples from both. `MeasuredCanceller`
 * changes the near block in place, which is then written, and its energy sums become the
 * `Outcome`. A `PlatformError` from reading or writing turns into a `CleanError`.
 */
#include "TolvaneCore/Audio/MeetingEchoCleaner.h"

#include "TolvaneCore/Text/Numbers.h"
#include "TolvanePlatform/Base/Cancellation.h"
#include "TolvanePlatform/Base/Files.h"
#include "TolvanePlatform/Media/AacWriter.h"
#include "TolvanePlatform/Media/AudioDecoder.h"

#include <QFile>
#include <QtEndian>

#include <cmath>
#include <numeric>
#include <vector>

namespace tolvane::MeetingEchoCleaner {
namespace {

constexpr int bitRate = 48000;
constexpr std::size_t framesPerBlock = 100;

/// Runs `work`, and words its failure with `reason(description)`.
auto orUnreadable(const auto& work, const auto& reason)
{
    try {
        return work();
    } catch (const PlatformError& error) {
        throw CleanError::unreadable(reason(error.description()));
    }
}

auto reading(const QString& path, const auto& work)
{
    return orUnreadable(work, [&](const QString&) { return Files::name(path); });
}

void writing(const auto& work)
{
    orUnreadable(work, [](const QString& description) { return "can't write: " + description; });
}

/// A track's samples on the common timeline.
class MonoReader {
public:
    MonoReader(const QString& path, double rate)
        : m_path(path), m_decoder(reading(path, [&] { return std::make_unique<AudioDecoder>(path, rate); }))
    {}

    /// Puts silence before the track, or drops its beginning when `samples` is negative.
    void delayBy(double samples)
    {
        // Only one half of this method has work to do. A negative delay leaves no silence, so the
        // reads below reach the track itself.
        m_silence = static_cast<std::size_t>(Numbers::toInteger(std::max(samples, 0.0)));
        std::vector<qint16> dropped;
        for (qint64 left = Numbers::toInteger(-samples); left > 0; left -= std::ssize(dropped)) {
            // Drops at most a second per round, and a shorter rest in the last one. A track that
            // ends before enough is dropped stops the loop by reading 0.
            dropped.resize(static_cast<std::size_t>(std::min<qint64>(left, sampleRate)));
            if (read(dropped) == 0)
                break;
        }
    }

    /// Fills `samples`, with silence past the track's end, and returns how many came before that end.
    std::size_t read(std::span<qint16> samples)
    {
        std::ranges::fill(samples, 0);
        const std::size_t silent = std::min(m_silence, samples.size());
        m_silence -= silent;
        const std::span rest = samples.subspan(silent);
        const QByteArray pcm = reading(m_path, [&] { return m_decoder->read(std::ssize(rest)); });
        const qsizetype count = pcm.size() / TargetAudio::bytesPerSample;
        qFromLittleEndian<qint16>(pcm.constData(), count, rest.data());
        // Leading silence counts as part of the track, so a block that holds nothing else is not
        // taken for the end.
        return silent + static_cast<std::size_t>(count);
    }

private:
    QString m_path;
    std::unique_ptr<AudioDecoder> m_decoder;
    std::size_t m_silence = 0;
};

double energyOf(std::span<const qint16> samples)
{
    // One square is at most 2^30 and fits an int, but a sum of a few does not, hence the 64-bit
    // start value.
    return static_cast<double>(std::inner_product(samples.begin(), samples.end(), samples.begin(), qint64{0}));
}

/// Cancels frame after frame, and keeps count of the energy that goes in and comes out.
class MeasuredCanceller {
public:
    explicit MeasuredCanceller(const EchoCancelling& engine) : m_frames(engine.makeFrames(sampleRate))
    {
        if (!m_frames || m_frames->frameLength() <= 0)
            throw CleanError::noCanceller();
    }

    [[nodiscard]] std::size_t frameLength() const { return static_cast<std::size_t>(m_frames->frameLength()); }

    /// The blocks hold whole frames, but only their first `count` samples are real.
    void process(std::span<const qint16> far, std::span<qint16> near, std::size_t count)
    {
        const std::size_t length = frameLength();
        // The last frame may be partly padding. With frames of 160 and a `count` of 200, the
        // second call gets a full frame but measures only 40 samples of it.
        for (std::size_t start = 0; start < count; start += length)
            processFrame(far.subspan(start, length), near.subspan(start, length), std::min(length, count - start));
        m_samples += count;
    }

    [[nodiscard]] Outcome outcome(double stretch) const
    {
        constexpr double almostNothing = 1e-9;
        const auto decibels = [](double ratio) { return 10 * std::log10(ratio); };
        const auto samples = static_cast<double>(m_samples);
        // The scale is that of raw sample values, so a mean square of 10000 reads as 40 dB. The
        // tiny addend keeps digital silence finite, at -90 dB.
        const auto meanDecibels = [&](double sum) { return decibels(sum / std::max(samples, 1.0) + almostNothing); };
        // A hundredth of the energy left means 20 dB removed. When the far track was never loud
        // enough to count, the answer is 0.
        const double removed =
            m_farActive.before > 0 ? decibels(m_farActive.before / std::max(m_farActive.after, almostNothing)) : 0;
        return {Seconds(samples / sampleRate), stretch, meanDecibels(m_all.before), meanDecibels(m_all.after), removed};
    }

private:
    struct Energy {
        double before = 0;
        double after = 0;

        void add(const Energy& more)
        {
            before += more.before;
            after += more.after;
        }
    };

    void processFrame(std::span<const qint16> far, std::span<qint16> near, std::size_t count)
    {
        // A mean square of 10000 is an amplitude of about 100 out of 32768. Quieter far frames say
        // nothing about how well an echo was removed.
        constexpr double activeMeanSquare = 10000;

        // This must be measured first, because `process` overwrites `near`.
        const double before = energyOf(near.first(count));
        if (!m_frames->process(far, near))
            throw CleanError::cancellerFailed();
        const Energy energy{before, energyOf(near.first(count))};
        m_all.add(energy);
        if (energyOf(far.first(count)) / static_cast<double>(count) > activeMeanSquare)
            m_farActive.add(energy);
    }

    std::unique_ptr<EchoFrames> m_frames;
    Energy m_all;
    Energy m_farActive;
    std::size_t m_samples = 0;
};

/// The tracks end together, so a far track that is a little short or long was recorded by a drifting clock.
/// A larger difference is a gap, which stretching would only spread.
double stretchOf(Seconds farLength, Seconds span)
{
    constexpr double largestDrift = 0.03;
    // A span of 3600 s over a far track of 3564 s gives 1.0101 and is used. Over 3000 s it gives
    // 1.2, and the track is left unstretched.
    const double measured = span / farLength;
    return std::abs(measured - 1) <= largestDrift ? measured : 1;
}

std::unique_ptr<AacWriter> openOutput(const QString& path)
{
    QFile::remove(path);
    return orUnreadable([&] { return std::make_unique<AacWriter>(path, sampleRate, bitRate); },
                        [&](const QString& reason) { return "can't write " + Files::name(path) + ": " + reason; });
}

} // namespace

Outcome clean(const QString& near, Seconds nearOffset, const QString& far, Seconds farOffset, const QString& output,
              const EchoCancelling& canceller, const std::stop_token& stop)
{
    const Seconds nearLength = reading(near, [&] { return AudioDecoder::duration(near); });
    const Seconds farLength = reading(far, [&] { return AudioDecoder::duration(far); });
    if (nearLength <= 0s || farLength <= 0s)
        throw CleanError::unreadable("empty track");
    // The span runs from the far track's start to the near track's end: offsets of 2 s (near) and
    // 5 s (far) with a near length of 100 s leave 97 s.
    const double stretch = stretchOf(farLength, nearOffset + nearLength - farOffset);

    MeasuredCanceller measured(canceller);
    MonoReader nearReader(near, sampleRate);
    // Decoding at a higher rate yields more samples for the same sound, and these last longer when
    // counted at the plain rate.
    MonoReader farReader(far, sampleRate * stretch);
    // Positive when the far track began later: offsets of 5 s and 2 s put 3 s of silence before
    // it. The shift is on the common timeline, so the stretch does not enter.
    farReader.delayBy(std::round((farOffset - nearOffset).count() * sampleRate));
    // An existing output is deleted only after the canceller and both inputs have opened.
    const auto writer = openOutput(output);

    std::vector<qint16> nearBlock(measured.frameLength() * framesPerBlock);
    std::vector<qint16> farBlock(nearBlock.size());
    while (const std::size_t count = nearReader.read(nearBlock)) {
        throwIfStopped(stop);
        // After a short read, `farBlock` still holds old samples past `count`, which would enter
        // the last frame. `read` has already silenced that part of `nearBlock`.
        std::ranges::fill(std::span(farBlock).subspan(count), 0);
        // The near track alone decides the length. A far track that ends early goes on as silence,
        // so its count is not needed.
        farReader.read(std::span(farBlock).first(count));
        measured.process(farBlock, nearBlock, count);
        writing([&] { writer->write(std::as_bytes(std::span(nearBlock).first(count))); });
    }
    writing([&] { writer->finish(); });
    return measured.outcome(stretch);
}

} // namespace tolvane::MeetingEchoCleaner
