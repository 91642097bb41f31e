/*
 * Measures the sound path: how soon the microphone delivers its first chunk, and how fast echo
 * cleaning, compression and joining handle long recordings. The long inputs come from a 20 s loop
 * of synthesized speech that is encoded once and repeated. reportLongWork has the benchmark
 * prepare its input first and times only the closure it gets back. It does so for three minutes
 * and for three hours, and the gap between the two memory peaks shows whether memory grows with
 * the length.
 */
#include "TolvaneAEC/WebRTCEchoCanceller.h"
#include "TolvaneCore/Audio/ADTS.h"
#include "TolvaneCore/Audio/AudioCapture.h"
#include "TolvaneCore/Audio/AudioCompressor.h"
#include "TolvaneCore/Audio/AudioFileStream.h"
#include "TolvaneCore/Audio/MeetingEchoCleaner.h"
#include "TolvaneCore/Audio/TrackRecorder.h"
#include "TolvanePlatform/Base/Files.h"
#include "bench/support/Figures/Figures.h"
#include "support/Audio/Sounds.h"
#include "support/Base/Sandbox.h"
#include "support/Desktop/PrivateDesktop.h"

#include <semaphore>

namespace tolvane {
namespace {

constexpr Seconds loopLength = 20s;

QByteArray speechLoop()
{
    const QString text = "The quarterly numbers came in above the forecast, mostly because shipping costs fell. ";
    return Sounds::mix(Sounds::silence(loopLength), AudioFileReader::pcm16(synthesizeSpeech(text.repeated(5))));
}

/// Encodes `loop` once and repeats its frames, which is far quicker than recording hours.
QString track(const QString& name, const QByteArray& loop, Seconds length)
{
    // The count of copies is cut to a whole number, so lengths should be multiples of 20 s: three
    // minutes make 9 copies, five minutes 15 and three hours 540.
    const QString folder = scratchPath("tracks");
    TrackRecorder(folder, name, 300s).append(loop);
    QString path = TrackRecorder::join(folder, name, loopLength).value();
    Files::write(path, Files::read(path).repeated(static_cast<qsizetype>(length / loopLength)));
    return path;
}

/// Times `work` on three minutes of sound and on three hours, and compares the memory they take.
void reportLongWork(const QString& name, Target speed, const std::function<std::function<void()>(Seconds)>& prepare)
{
    const auto run = [&](Seconds length) {
        // Preparing comes before the peak is reset, so neither the time nor the passing memory of
        // building the input is charged to the work.
        const auto work = prepare(length);
        resetPeakMemory();
        const double milliseconds = millisecondsOf(work);
        // Sound length over time taken: 180 s are 180,000 ms, so work that needs 900 ms runs at
        // 200 times real time.
        return std::pair(length / 1ms / milliseconds, peakMemory());
    };
    // The short run serves only as the base for memory, and its speed is dropped.
    const double shortPeak = run(3min).second;
    const auto [measured, longPeak] = run(3h);
    reportFigure(name + ", three hours", measured, "x real time", speed);
    reportFigure(name + ", peak memory over that for three minutes", longPeak - shortPeak, "MB", atMost(20));
}

void firstChunk(benchmark::State& state)
{
    PrivateDesktop desktop;
    desktop.startSound();
    std::vector<double> delays;
    for ([[maybe_unused]] auto iteration : state) {
        // Declared before the microphone and so destroyed after it: a chunk that comes late still
        // finds a semaphore to release.
        std::counting_semaphore<> chunks(0);
        AudioCapture microphone;
        microphone.onChunk = [&](const QByteArray&) { chunks.release(); };
        delays.push_back(millisecondsOf([&] {
            microphone.start(std::nullopt);
            chunks.acquire();
        }));
    }
    reportFigure("Microphone, start to first chunk (median)", percentile(delays, 50), "ms", atMost(100));
}
BENCHMARK(firstChunk)->Iterations(20);

void echoCleaning(benchmark::State& state)
{
    const QByteArray call = speechLoop();
    // The microphone's track carries the call 100 ms late, which gives the canceller an echo to
    // find.
    const QByteArray echo = Sounds::mix(Sounds::silence(loopLength), Sounds::silence(100ms) + call, 0.5);
    for ([[maybe_unused]] auto iteration : state) {
        reportLongWork("Echo cleaning", atLeast(100), [&](Seconds length) {
            // The captures are filled in when the closure is made, so both tracks are encoded
            // before the clock starts.
            return [near = track("me", echo, length), far = track("them", call, length)] {
                (void)MeetingEchoCleaner::clean(near, 0s, far, 0s, scratchPath("clean.m4a"), WebRTCEchoCanceller(), {});
            };
        });
    }
}
BENCHMARK(echoCleaning)->Iterations(1);

void compression(benchmark::State& state)
{
    for ([[maybe_unused]] auto iteration : state) {
        reportLongWork("Compression", atLeast(200), [](Seconds length) {
            // Here too the source is encoded on capture, outside the measured time.
            return [source = track("episode", speechLoop(), length)] {
                (void)AudioCompressor::compress(source, scratchPath("work"), 3h, AudioCompressor::uploadLimitBytes, {});
            };
        });
    }
}
BENCHMARK(compression)->Iterations(1);

/// A meeting's track as it is joined after the meeting: pieces of five minutes.
void joining(benchmark::State& state)
{
    constexpr Seconds pieceLength = 300s;
    const QByteArray piece = Files::read(track("piece", speechLoop(), pieceLength));
    for ([[maybe_unused]] auto iteration : state) {
        reportLongWork("Joining a track's pieces", {}, [&](Seconds length) {
            // The folder is named after the length in seconds, pieces-180 and pieces-10800, which
            // keeps the pieces of the two runs apart.
            const QString folder = scratchPath(QString("pieces-%1").arg(length.count()));
            Files::makeFolder(folder);
            int number = 0;
            // Three minutes give one piece, cut to 180 s by std::min. Three hours give 36 full
            // ones, me-0001.aac to me-0036.aac.
            for (Seconds left = length; left > 0s; left -= pieceLength) {
                const QString name = QString("me-%1.aac").arg(++number, 4, 10, QChar('0'));
                Files::write(Files::join(folder, name), ADTS::prefix(piece, std::min(left, pieceLength)));
            }
            return [folder] { (void)TrackRecorder::join(folder, "me", 3h); };
        });
    }
}
BENCHMARK(joining)->Iterations(1);

} // namespace
} // namespace tolvane
