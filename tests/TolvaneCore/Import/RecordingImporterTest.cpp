/*
 * Runs RecordingImporter on made-up audio and checks the notes, progress reports and errors that
 * come out. Loudness plays the part of speech: the fixture joins thirty-second sections, and the
 * transcriber answers a chunk with a word chosen by its peak. The transcriber can also fail a set
 * number of times or hold a chunk back, which lets a test decide the order in which parallel
 * chunks finish. Its counters then tell how much was sent and how much ran at once.
 */
#include "TolvaneCore/Import/RecordingImporter.h"

#include "TolvaneCore/Audio/RecordingImportError.h"
#include "TolvaneCore/Meetings/MeetingSummarizer.h"
#include "TolvanePlatform/Base/Cancellation.h"
#include "TolvanePlatform/Base/Files.h"
#include "support/Audio/Sounds.h"
#include "support/Base/Sandbox.h"
#include "support/Base/Testing.h"
#include "support/Services/MockLLMClient.h"

#include <condition_variable>
#include <mutex>
#include <ranges>
#include <set>
#include <thread>

namespace tolvane {
namespace {

using namespace Sounds;

/// Hears in each chunk how loud it is, as a word, and fails, or waits, where it is told to.
struct LoudnessTranscriber : BatchTranscriber {
    // Guards the state below while an import runs, since transcribe is entered from several
    // threads. The tests set the plan before the import and read the counters after it, so they do
    // without the lock; the stopper thread works alongside an import and has to take it.
    std::mutex mutex;
    std::condition_variable changed;
    // Failures still to come for each word. A failing call takes one off, so 2 means that two
    // calls throw and the third answers.
    std::map<QString, int> failuresLeft;
    /// A chunk of the first loudness answers only once one of the second has been answered.
    std::optional<std::pair<QString, QString>> waitFor;
    /// And one of the first only once one of the second has begun.
    std::optional<std::pair<QString, QString>> waitForStart;
    std::set<QString> started;
    // A word is entered here only when its call succeeds, so a chunk held by waitFor is not
    // released by a failure.
    std::set<QString> answered;
    // Counts failed calls too, and is not reset between two imports in one test.
    int calls = 0;
    int running = 0;
    int mostRunning = 0;

    [[nodiscard]] QString id() const override { return "loudness"; }

    static QString wordFor(const QByteArray& pcm)
    {
        int peak = 0;
        for (const qint16 sample : samplesOf(pcm))
            peak = std::max(peak, std::abs(int(sample)));
        // The tests count on 0.1 coming out as quiet and 0.3 as medium. That fits a tone scaled to
        // 32,767, with peaks near 3,277 and 9,830.
        return peak > 20000 ? "loud" : peak > 5000 ? "medium" : "quiet";
    }

    TranscriptResult transcribe(const QByteArray& pcm, const TranscriptionConfig&, Seconds,
                                const std::stop_token&) override
    {
        const QString word = wordFor(pcm);
        std::unique_lock lock(mutex);
        ++calls;
        // The call adds itself before the maximum is taken. A chunk that waits below gives up the
        // lock but still counts as running.
        mostRunning = std::max(mostRunning, ++running);
        started.insert(word);
        // Has to come before this call's own waits. A quiet chunk that waits for the medium answer
        // must already be seen as started, or a medium chunk waiting for that start would hang
        // along with it.
        changed.notify_all();
        if (waitForStart && waitForStart->first == word)
            changed.wait(lock, [&] { return started.contains(waitForStart->second); });
        if (waitFor && waitFor->first == word)
            changed.wait(lock, [&] { return answered.contains(waitFor->second); });
        --running;
        if (failuresLeft[word] > 0) {
            --failuresLeft[word];
            throw TranscriptionError::server("no " + word);
        }
        answered.insert(word);
        changed.notify_all();
        // The importer is expected to throw this stock phrase away, so a recording of nothing but
        // loud chunks counts as one where nothing was heard.
        return {word == "loud" ? "Thank you for watching!" : word, false, id(), 30s};
    }
};

struct RecordingImporterTest : testing::Test {
    std::shared_ptr<LoudnessTranscriber> transcriber = std::make_shared<LoudnessTranscriber>();
    std::shared_ptr<LLMClient> llm = std::make_shared<MockLLMClient>(MockLLMClient::Fixed{"## Summary"});
    std::shared_ptr<UsageTracker> usage = std::make_shared<UsageTracker>();
    std::vector<std::pair<int, int>> reports;
    std::stop_source stop;
    int parallel = 2;

    /// Thirty seconds of each loudness, in this order.
    static QByteArray sections(const std::vector<double>& amplitudes)
    {
        QByteArray pcm;
        for (const double amplitude : amplitudes)
            pcm += amplitude == 0 ? silence(30s) : tone(30s, amplitude);
        return pcm;
    }

    MeetingNotes import(const QByteArray& pcm, std::optional<Seconds> duration = std::nullopt)
    {
        // 300s is the longest recording accepted; SaysWhyNothingCameOfIt goes over it by half a
        // second.
        const RecordingImporter importer(transcriber, {}, llm, "claude-test", usage, 300s, parallel);
        qsizetype offset = 0;
        const RecordingImporter::Blocks blocks = [&]() -> std::optional<QByteArray> {
            if (offset >= pcm.size())
                return std::nullopt;
            // At 32,000 bytes a second a block holds 1.5 s, and the last one shrinks to what is
            // left. The size is even, so no 16-bit sample is split between blocks.
            const QByteArray block = pcm.sliced(offset, std::min<qsizetype>(48'000, pcm.size() - offset));
            offset += block.size();
            return block;
        };
        // Unless a test claims another duration, it follows from the bytes: 2,880,000 / 32,000 =
        // 90 s. A claimed one lets the length limit be tried with a second of audio.
        return importer.run(
            blocks, duration.value_or(Seconds(pcm.size() / 32'000.0)), {},
            [this](int finished, int total) { reports.emplace_back(finished, total); }, stop.get_token());
    }

    std::optional<RecordingImportError> refusalOf(const QByteArray& pcm, std::optional<Seconds> duration = std::nullopt)
    {
        return thrownBy<RecordingImportError>([&] { (void)import(pcm, duration); });
    }
};

TEST_F(RecordingImporterTest, TranscribesSideBySideAndKeepsTheTranscriptInTimeOrder)
{
    // Together the two waits force an overlap and a finish out of order: a quiet chunk cannot
    // answer before the medium one, which in turn waits for a quiet one to begin. Quiet standing
    // first in the notes then shows that the importer sorts by time.
    transcriber->waitFor = {{"quiet", "medium"}};
    transcriber->waitForStart = {{"medium", "quiet"}};
    const MeetingNotes notes = import(sections({0.1, 0.3, 0.1}));
    ASSERT_EQ(notes.segments.size(), 3u);
    EXPECT_EQ(notes.segments[0].text, "quiet");
    EXPECT_EQ(notes.segments[0].start, 0s);
    EXPECT_EQ(notes.segments[1].text, "medium");
    EXPECT_EQ(notes.segments[1].speaker, MeetingSpeaker::room);
    EXPECT_EQ(notes.duration, 90s);
    EXPECT_EQ(notes.summary, "## Summary");
    EXPECT_EQ(transcriber->mostRunning, 2);
    EXPECT_EQ(reports.front(), std::pair(0, 3));
    EXPECT_EQ(reports.back(), std::pair(3, 3));
    EXPECT_EQ(usage->total({}).audioSeconds.at("loudness"), 90s);
}

TEST_F(RecordingImporterTest, AChunkThatFailsTwiceLeavesAPlaceholderAndTheRestGoesOn)
{
    // Zero is treated as one at a time, as mostRunning shows below.
    parallel = 0;
    // Two failures use up the first try and the single retry. The silent section is not sent and
    // leaves no segment, so the calls are 1 + 2 + 1 = 4.
    transcriber->failuresLeft["medium"] = 2;
    const MeetingNotes notes = import(sections({0.1, 0.3, 0, 0.1}));
    ASSERT_EQ(notes.segments.size(), 3u);
    EXPECT_TRUE(notes.segments[1].isGap());
    EXPECT_EQ(notes.segments[1].start, 30s);
    EXPECT_EQ(transcriber->calls, 4);
    EXPECT_EQ(transcriber->mostRunning, 1);
    EXPECT_EQ(notes.summary, "## Summary");
}

TEST_F(RecordingImporterTest, SaysWhyNothingCameOfIt)
{
    EXPECT_EQ(refusalOf(tone(1s), 300.5s), RecordingImportError::tooLong(300.5 / 3600));
    // NaN makes a plain "longer than the limit" comparison false, so it needs its own check to be
    // refused. Only the kind is compared, because NaN does not equal itself.
    EXPECT_EQ(refusalOf(tone(1s), Seconds(std::nan(""))).value().kind(), RecordingImportError::Kind::tooLong);
    EXPECT_THAT(reports, testing::IsEmpty());

    EXPECT_EQ(refusalOf(sections({0, 0})), RecordingImportError::nothingHeard());
    EXPECT_EQ(transcriber->calls, 0);
    // The list is shared by the imports in this test, so it also confirms that the refused ones
    // reported nothing. Silent chunks are counted in the total but not sent.
    EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{0, 2}}));

    EXPECT_EQ(refusalOf(sections({0.9, 0.9})), RecordingImportError::nothingHeard());

    // More than eight chunks with two tries each could use up, so none of them succeeds.
    transcriber->failuresLeft["quiet"] = 100;
    const QString why = TranscriptionError::server("no quiet").description();
    EXPECT_EQ(refusalOf(sections(std::vector<double>(8, 0.1))), RecordingImportError::transcriptionFailed(why));
    // It gave up after four, and sent no more than those in flight.
    EXPECT_LE(transcriber->calls, 2 * (4 + parallel));
}

TEST_F(RecordingImporterTest, AStopEndsItWithoutNotes)
{
    // No chunk has the word "never", so a quiet chunk stays held until the stopper thread enters
    // it by hand.
    transcriber->waitFor = {{"quiet", "never"}};
    std::jthread stopper([&] {
        // The comma keeps the temporary lock alive until calls has been read. It is released
        // before the yield, so the transcriber can get in.
        while (std::scoped_lock(transcriber->mutex), transcriber->calls == 0)
            std::this_thread::yield();
        // The stop comes before the release. The other way round, the import could move on or even
        // finish before it saw the stop.
        stop.request_stop();
        const std::scoped_lock lock(transcriber->mutex);
        transcriber->answered.insert("never");
        transcriber->changed.notify_all();
    });
    EXPECT_THROW((void)import(sections({0.1, 0.1, 0.1})), CancellationError);
}

TEST_F(RecordingImporterTest, AFileThatCannotBeReadIsUnreadable)
{
    // The name promises an mp3 but the content is plain text, so the content has to bring about
    // the refusal.
    Files::write(scratchPath("notes.mp3"), "Dear diary");
    // Without a language model or a usage tracker an import still works; its notes merely have no
    // summary.
    const RecordingImporter importer(transcriber, {}, nullptr, {}, nullptr, 300s, 1);
    EXPECT_EQ(thrownBy<RecordingImportError>([&] { (void)importer.run(scratchPath("notes.mp3"), {}, {}, {}); })->kind(),
              RecordingImportError::Kind::unreadable);
    const MeetingNotes notes = importer.run(wavFile("talk.wav", sections({0.1})), {}, {}, {});
    EXPECT_EQ(notes.segments.size(), 1u);
    EXPECT_EQ(notes.summary, std::nullopt);
}

} // namespace
} // namespace tolvane
