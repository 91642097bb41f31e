/*
 * Times the queue's final pass over a three-hour meeting and takes its memory above idle. The echo
 * canceller is the real one, while the transcriber and the LLM answer at once, so their waiting
 * does not count. Each track is one encoded five-minute piece, copied for the rest of the meeting.
 * The note is saved, the tracks are written and the job is enqueued before the clock starts, and
 * runPending does the measured work. The figures are reported only if the note became final and a
 * cleaned microphone track was transcribed.
 */
#include "TolvaneAEC/WebRTCEchoCanceller.h"
#include "TolvaneCore/Audio/AudioLength.h"
#include "TolvaneCore/Audio/TargetAudio.h"
#include "TolvaneCore/Audio/TrackRecorder.h"
#include "TolvaneCore/Meetings/FinalTranscriptionQueue.h"
#include "TolvaneCore/Text/Numbers.h"
#include "TolvanePlatform/Base/Files.h"
#include "bench/support/Figures/Figures.h"
#include "support/Audio/Sounds.h"
#include "support/Base/Sandbox.h"
#include "support/Services/MockLLMClient.h"

#include <QFile>

#include <random>

#include <malloc.h>

namespace tolvane {
namespace {

constexpr Seconds meetingLength = 3h;
constexpr Seconds pieceLength = 300s;

/// Answers at once with 150 words a minute, the same on both tracks, as if all the microphone heard were echo.
struct InstantTranscriber : RecordingTranscriber {
    EpisodeTranscript transcribe(const QString& file, const QString&, bool, const QStringList&,
                                 const std::optional<TranscriptJobMemory>&, const std::stop_token&) override
    {
        constexpr int wordsPerLine = 15;
        constexpr Seconds wordLength = 0.4s;
        // Kept so that the benchmark can see afterwards which files the queue handed over.
        files.append(Files::name(file));
        EpisodeTranscript transcript{.duration = AudioLength::seconds(file)};
        // At 0.4 s a word, three hours give about 27,000 words in 1,800 segments of 15.
        for (int word = 0; word * wordLength < transcript.duration; ++word) {
            // True for word 0 as well, so back() below always has a segment. Segments and word
            // times grow together, one list of times for each segment.
            if (word % wordsPerLine == 0) {
                transcript.segments.push_back({.start = word * wordLength});
                transcript.wordTimes.emplace_back();
            }
            transcript.segments.back().text += QString("cuvânt%1 ").arg(word % 997);
            transcript.wordTimes.back().push_back(word * wordLength);
        }
        return transcript;
    }

    QStringList files;
};

/// Noise in bursts of a syllable's length, which keeps the codec and the canceller as busy as speech does.
QByteArray babble(unsigned seed, double amplitude)
{
    constexpr int syllable = TargetAudio::sampleRate / 5;
    // A fixed seed gives the same sound on each run, so runs stay comparable. The callers pass
    // different seeds to get two unrelated voices.
    std::minstd_rand random(seed);
    std::uniform_real_distribution<double> noise(-1, 1);
    std::vector<qint16> samples(static_cast<std::size_t>(pieceLength.count()) * TargetAudio::sampleRate);
    double loudness = 0;
    double smoothed = 0;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        // Drawn anew five times a second, between 0 and 1: a draw of 0.25 gives 0.5, and draws
        // below -0.5 give silence, about a quarter of the syllables.
        if (index % syllable == 0)
            loudness = std::max(0.0, noise(random) + 0.5) / 1.5;
        // A weighted mean of values between -1 and 1 stays in that range, so the product below
        // fits 16 bits as long as the amplitude is at most 1.
        smoothed = 0.8 * smoothed + 0.2 * noise(random);
        samples[index] = static_cast<qint16>(32767 * amplitude * loudness * smoothed);
    }
    return {reinterpret_cast<const char*>(samples.data()), std::ssize(samples) * TargetAudio::bytesPerSample};
}

/// Encodes one piece, and repeats it for the length of the meeting.
void recordTrack(const QString& folder, const QString& name, const QByteArray& pcm)
{
    // The recorder lives only for this statement, so it is gone before its pieces are listed.
    TrackRecorder(folder, name, pieceLength).append(pcm);
    const QString first = TrackRecorder::pieces(folder, name).first();
    // The recorded piece is number 1, so the copies run from 2 to 36, since 36 times 300 s is
    // three hours.
    for (int number = 2; number * pieceLength <= meetingLength; ++number)
        QFile::copy(first, Files::join(folder, name + u'-' + Numbers::padded(number, 4) + ".aac"));
}

void recordCallOnLoudspeakers(const QString& folder)
{
    const QByteArray call = babble(1, 0.8);
    recordTrack(folder, "them", call);
    // The microphone has faint noise of its own and the call 60 ms late, so its track holds an
    // echo that the pass has to remove.
    recordTrack(folder, "me", Sounds::mix(babble(2, 0.02), Sounds::silence(0.06s) + call, 0.4));
}

void finalPassOfThreeHours(benchmark::State& state)
{
    const auto store = std::make_shared<NoteStore>(scratchPath("Notes"));
    // The queue is handed this same object, which is why its list of files can be read after the
    // pass.
    auto transcriber = std::make_shared<InstantTranscriber>();
    const auto llm = std::make_shared<MockLLMClient>(MockLLMClient::Fixed{"## Pe scurt\nGata."});
    FinalTranscriptionQueue queue(
        scratchPath("PendingAudio"),
        {.store = store,
         .finalizer = {llm, "model", nullptr, store, [](const auto&) { return SummaryTemplate::general(); }},
         .transcriber = [&] { return transcriber; },
         .terms = [] { return QStringList(); },
         .echoCanceller = std::make_shared<WebRTCEchoCanceller>(),
         .onChange = [](const QUuid&) {}});

    const QUuid id = QUuid::createUuid();
    store->save({.id = id, .createdAt = Clock::system().now()});
    // The tracks go into the folder that the queue itself names for this note, and they are there
    // before the job is enqueued.
    recordCallOnLoudspeakers(queue.folder(id));
    queue.enqueue({id, "ro", {FinalJob::Track::me(), FinalJob::Track::them()}, Clock::system().now()});

    // Encoding the tracks has used memory too. Trimming hands back what was freed, and resetting
    // the peak forgets that earlier high point, so both have to come after the preparation and
    // before the pass.
    malloc_trim(0);
    resetPeakMemory();
    const double idle = residentMemory();
    const auto milliseconds = timeIterations(state, [&] { queue.runPending(false, {}); });
    const double peak = peakMemory();

    // A pass that gave up early or left out the echo cleaning would look fast and small. The name
    // me-clean.m4a among the transcribed files shows that the cleaning took place.
    if (store->note(id).value().stage != TranscriptStage::final || !transcriber->files.contains("me-clean.m4a")) {
        state.SkipWithError("the pass made no final transcript from a cleaned track");
        return;
    }
    reportFigure("Final pass of a three-hour meeting", milliseconds.front() / 1000, "s", atMost(150));
    reportFigure("Final pass of a three-hour meeting, memory above idle", peak - idle, "MB", atMost(64));
}
BENCHMARK(finalPassOfThreeHours)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace tolvane
