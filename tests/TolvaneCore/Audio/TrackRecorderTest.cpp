/*
 * Records tones as numbered AAC pieces, joins them and compares the length and loudness of the
 * result with what went in. The recorder writes a piece at a time into one folder, and the join
 * works from the files found there, so pieces can be emptied, torn or removed in between. Lengths
 * are compared with a tolerance, because AAC stores whole frames of 1024 samples, 64 ms at 16 kHz.
 * The last tests take away disk space and kill a recording process, then check that what was
 * stored can still be joined.
 */
#include "TolvaneCore/Audio/TrackRecorder.h"

#include "TolvaneCore/Audio/ADTS.h"
#include "TolvaneCore/Audio/AudioFileStream.h"
#include "TolvaneCore/Audio/AudioLength.h"
#include "TolvaneCore/Audio/PCM.h"
#include "TolvanePlatform/Base/Files.h"
#include "support/Audio/Sounds.h"
#include "support/Base/FullDisk.h"
#include "support/Base/Sandbox.h"
#include "support/Base/TestClock.h"
#include "support/Base/Testing.h"
#include "support/Desktop/PrivateDesktop.h"

namespace tolvane {
namespace {

using namespace Sounds;
using testing::ElementsAre;

class Track : public testing::Test {
protected:
    // Appends in chunks, the last of which may be shorter, and destroys the recorder on return,
    // before a test looks at the files. A failed ASSERT leaves just this helper, not the test that
    // called it.
    void record(const QByteArray& pcm, Seconds pieceSeconds) const
    {
        TrackRecorder recorder(folder, "me", pieceSeconds);
        for (qsizetype start = 0; start < pcm.size(); start += TargetAudio::chunkBytes)
            ASSERT_TRUE(recorder.append(pcm.mid(start, TargetAudio::chunkBytes)));
    }

    [[nodiscard]] QStringList pieces() const { return TrackRecorder::pieces(folder, "me"); }
    // value() throws when the join yields no path, so tests that expect that call
    // TrackRecorder::join() themselves.
    [[nodiscard]] QString joined(Seconds limit = 1h) const { return TrackRecorder::join(folder, "me", limit).value(); }

    const QString folder = scratchPath("meetings/one");
};

TEST_F(Track, StartsAPieceWhenAChunkWouldNotFit)
{
    TestClock clock;
    TrackRecorder recorder(folder, "me", 1s, clock);
    // An empty append succeeds but does not count as the first one.
    EXPECT_TRUE(recorder.append({}));
    EXPECT_FALSE(recorder.firstAppendAt());

    const QDateTime start = clock.now();
    // Twenty chunks of 50 ms fill the 1 s piece exactly, so it is still the only one.
    for (int chunk = 0; chunk < 20; ++chunk, clock.advance(50ms))
        recorder.append(tone(50ms));
    EXPECT_EQ(pieces().size(), 1);
    // A chunk longer than a piece is not divided: all 3 s go into the second piece, and the next
    // 500 ms start a third. The stray byte adds nothing to the 4.5 s.
    recorder.append(tone(3s) + 'x');
    recorder.append(tone(500ms));
    recorder.close();
    // An append after close() is refused, yet failed() stays false below.
    EXPECT_FALSE(recorder.append(tone(1s)));

    // Another track, a joined file and a name that merely begins with "me" must not be taken for
    // pieces.
    for (const char* other : {"them-0001.aac", "me-joined.m4a", "meeting.aac"})
        Files::write(Files::join(folder, other), "");
    EXPECT_THAT(pieces(), ElementsAre(folder + "/me-0001.aac", folder + "/me-0002.aac", folder + "/me-0003.aac"));
    EXPECT_EQ(recorder.seconds(), 4.5s);
    EXPECT_EQ(recorder.firstAppendAt(), start);
    EXPECT_FALSE(recorder.failed());
}

TEST_F(Track, JoinsWithoutGapsOrDrift)
{
    record(tone(10s), 1s);
    const QByteArray pcm = AudioFileReader::pcm16(joined());
    // The tolerance is just over two frames of 64 ms. Padding added at each of the seams would add
    // up to more than that.
    EXPECT_NEAR(PCM::seconds(pcm).count(), 10, 0.13);
    // A gap at a seam would show as a 50 ms stretch quieter than the tone. The first and last 200
    // ms are left out.
    for (Seconds at = 200ms; at < 9.8s; at += 50ms)
        ASSERT_NEAR(PCM::rms(stretchBetween(pcm, at, at + 50ms)), PCM::rms(tone(1s)), 0.03) << at.count();
}

TEST_F(Track, JoinsWholeFramesUpToTheLimit)
{
    record(tone(3s), 600ms);
    const QByteArray whole = Files::read(joined());
    // Fifteen frames last 0.96 s and a sixteenth would end at 1.024 s, past the limit.
    EXPECT_NEAR(AudioLength::seconds(joined(1s)).count(), 0.96, 1e-6);
    EXPECT_EQ(Files::read(joined(1s)), ADTS::prefix(whole, 1s));
    // Six bytes are less than an ADTS header, eight hold no complete frame, and from the second
    // byte on the data does not start with a frame's sync word.
    for (const QByteArray& frameless : {whole.first(6), whole.first(8), whole.sliced(1)})
        EXPECT_TRUE(ADTS::prefix(frameless, 1h).isEmpty());
}

TEST_F(Track, JoinPassesOverBrokenPiecesAndTornFrames)
{
    EXPECT_FALSE(TrackRecorder::join(folder, "me", 1h));
    record(tone(4s), 1s);
    const QStringList all = pieces();
    // Worked out before the files are damaged. Cutting 3 bytes off the second piece tears its last
    // frame, which costs 64 ms; the first and third pieces add nothing.
    const Seconds expected = AudioLength::seconds(all[1]) - 64ms + AudioLength::seconds(all[3]);
    Files::write(all[0], "");
    Files::write(all[1], Files::read(all[1]).chopped(3));
    Files::write(all[2], "not sound");
    const QString path = joined();
    EXPECT_NEAR(PCM::seconds(AudioFileReader::pcm16(path)).count(), expected.count(), 1e-6);

    Files::remove(all[1]);
    Files::remove(all[3]);
    // Just the empty piece and the one without sound are left. The join fails, and the file joined
    // earlier stays where it is.
    EXPECT_FALSE(TrackRecorder::join(folder, "me", 1h));
    EXPECT_TRUE(Files::exists(path));
}

TEST_F(Track, MeasuresAPieceThatBeginsWithSilence)
{
    // Silence and tone may encode to frames of different sizes, so a length extrapolated from the
    // opening minute could be far from 70 s.
    record(silence(60s) + tone(10s), 300s);
    EXPECT_NEAR(AudioLength::seconds(pieces().at(0)).count(), 70, 0.13);
}

TEST_F(Track, AFullDiskFailsItForGoodAndKeepsWhatWasStored)
{
    TrackRecorder recorder(folder, "me", 300s);
    ASSERT_TRUE(recorder.append(tone(2s)));
    // The disk is full just inside this lambda: both results are computed before `disk` is
    // destroyed.
    const auto [stored, joinError] = [&] {
        const FullDisk disk;
        return std::pair(recorder.append(tone(2s)), thrownBy<SystemError>([&] { (void)joined(); }));
    }();
    EXPECT_FALSE(stored);
    EXPECT_TRUE(joinError);
    // There is room again, but the recorder does not resume after a failed write, which would
    // leave a hole in the track.
    EXPECT_FALSE(recorder.append(tone(2s)));
    EXPECT_TRUE(recorder.failed());
    EXPECT_NEAR(AudioLength::seconds(joined()).count(), 2, 0.2);
}

TEST_F(Track, SurvivesAKilledRecorder)
{
    PrivateDesktop desktop;
    desktop.startSound();
    const auto speech = desktop.play(wavFile("speech.wav", tone(60s)));
    Program recorder(toolPath("record-track"), {folder});
    double stored = 0;
    // Reads all the lines waiting and keeps the newest figure, the seconds the program says it has
    // stored.
    const auto readProgress = [&] {
        while (recorder.canReadLine())
            stored = recorder.readLine().toDouble();
        return stored > 2.8;
    };
    ASSERT_TRUE(waitFor(readProgress));
    recorder.kill();
    recorder.wait();
    // Lines printed between the last poll and the kill are still in the pipe. Without this read,
    // `stored` could be too low for the comparison below.
    readProgress();

    const QByteArray pcm = AudioFileReader::pcm16(joined());
    EXPECT_NEAR(PCM::seconds(pcm).count(), stored, 0.3);
    // A file of the right length could still hold silence.
    EXPECT_GT(PCM::peakLevel(pcm), 0.1);
}

} // namespace
} // namespace tolvane
