#include "TolvaneCore/Audio/AudioCompressor.h"
#include "TolvaneCore/Audio/AudioFileStream.h"
#include "TolvaneCore/Import/EpisodeFetcher.h"
#include "TolvanePlatform/Base/Files.h"
#include "bench/support/Figures/Figures.h"
#include "support/Audio/Sounds.h"
#include "support/Base/Program.h"
#include "support/Base/Sandbox.h"

#include <QFileInfo>

namespace tolvane {
namespace {

constexpr Seconds episodeLength = 3h;
constexpr Seconds loopLength = 20s;

/// A podcast's usual form: 44.1 kHz stereo at 128 kbit/s. Its frames are copied over and over, which is far
/// quicker than encoding three hours, and FFmpeg writes the length into its header.
QString threeHourMP3()
{
    const QString loop = Sounds::wavFile(
        "loop.wav", Sounds::mix(Sounds::tone(loopLength, 0.2, 220), Sounds::tone(loopLength, 0.1, 330)));
    const QString loopMP3 = scratchPath("loop.mp3");
    outputOf("ffmpeg",
             {"-v", "error", "-nostdin", "-y", "-i", loop, "-ar", "44100", "-ac", "2", "-b:a", "128k", loopMP3});
    QString episode = scratchPath("episode.mp3");
    // A little short, since every copy of the loop brings its encoder's padding.
    outputOf("ffmpeg", {"-v", "error", "-nostdin", "-y", "-stream_loop", "-1", "-i", loopMP3, "-t",
                        QString::number((episodeLength - 20s).count()), "-c", "copy", episode});
    return episode;
}

/// What the import does before it uploads: takes the user's file and compresses its sound within the limits.
void readyForUpload(benchmark::State& state)
{
    const QString episode = threeHourMP3();
    for ([[maybe_unused]] auto iteration : state) {
        const double idle = residentMemory();
        resetPeakMemory();
        QString compressed;
        const double milliseconds = millisecondsOf([&] {
            const EpisodeFetcher fetcher{.folder = scratchPath("work")};
            const EpisodeFetcher::File file = fetcher.prepare(episode, {});
            compressed = AudioCompressor::compress(file.path, Files::join(fetcher.folder, "audio"), episodeLength,
                                                   AudioCompressor::uploadLimitBytes, {});
        });
        reportFigure("Three-hour MP3 ready for upload", milliseconds / 1000, "s", atMost(60));
        reportFigure("Three-hour MP3 ready for upload, memory above idle", peakMemory() - idle, "MB", atMost(64));
        reportFigure("Three-hour MP3 ready for upload, size", static_cast<double>(QFileInfo(compressed).size()) / 1e6,
                     "MB", atMost(static_cast<double>(AudioCompressor::uploadLimitBytes) / 1e6));
        Files::remove(scratchPath("work"));
    }
}
BENCHMARK(readyForUpload)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace tolvane
