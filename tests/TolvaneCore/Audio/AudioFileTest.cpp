/*
 * Feeds real files, made by ffmpeg or assembled byte by byte, to the audio reader and then to the
 * compressor built for imports. Decoded sound is 16-bit mono at 16 kHz, so one second is 32,000
 * bytes, and sizes in the tests follow from that. Reader failures surface as AudioError, while
 * refusals by the compressor surface as RecordingImportError. Limits on length, size and disk
 * space are tried one at a time.
 */
#include "TolvaneCore/Audio/AudioCompressor.h"
#include "TolvaneCore/Audio/AudioFileStream.h"
#include "TolvaneCore/Audio/AudioLength.h"
#include "TolvaneCore/Audio/PCM.h"
#include "TolvaneCore/Audio/TrackRecorder.h"
#include "TolvanePlatform/Base/Cancellation.h"
#include "TolvanePlatform/Base/Files.h"
#include "support/Audio/Sounds.h"
#include "support/Base/FullDisk.h"
#include "support/Base/Program.h"
#include "support/Base/Sandbox.h"
#include "support/Base/Testing.h"

#include <QDir>

#include <sys/stat.h>

namespace tolvane {
namespace {

using namespace Sounds;

// Arguments are split at spaces, so none may contain one; the path is appended afterwards as an
// argument of its own. Without -y, ffmpeg won't overwrite a file, so a name can be used once per
// sandbox.
QString madeByFFmpeg(const QString& name, const QString& arguments)
{
    outputOf("ffmpeg", ("-v error -nostdin " + arguments).split(' ') << scratchPath(name));
    return scratchPath(name);
}

QString fileHolding(const QString& name, const QByteArray& bytes)
{
    Files::write(scratchPath(name), bytes);
    return scratchPath(name);
}

// The defaults, one hour and 1,048,576 bytes, are wide enough that a test need only narrow the
// limit it is about.
std::optional<RecordingImportError> refusalOf(const QString& source, Seconds maxSeconds = 1h, qint64 maxBytes = 1 << 20)
{
    return thrownBy<RecordingImportError>(
        [&] { (void)AudioCompressor::compress(source, scratchPath("work"), maxSeconds, maxBytes, {}); });
}

TEST(AudioFileStream, GivesWholeBlocksThenTheRestUnchanged)
{
    // 2.5 s is 80,000 bytes: two blocks of 32,000 and a rest of 16,000. The name looks like a URL
    // and ends in .mp3, yet the file must be opened locally and recognised as WAV by its content.
    const QByteArray sound = tone(2.5s);
    AudioFileStream stream(wavFile("http:odd name.mp3", sound), 1s);
    EXPECT_EQ(stream.duration(), 2.5s);
    EXPECT_TRUE(stream.next() == sound.first(32000));
    EXPECT_TRUE(stream.next() == sound.sliced(32000, 32000));
    EXPECT_TRUE(stream.next() == sound.last(16000));
    EXPECT_FALSE(stream.next());
    EXPECT_FALSE(stream.next());
}

TEST(AudioFileStream, MixesAndResamplesCommonFormats)
{
    for (const char* name : {"a.wav", "a.mp3", "a.m4a", "a.opus", "a.flac", "a.webm"}) {
        SCOPED_TRACE(name);
        // The left channel is silent and the right has amplitude 0.8, so a correct mix to mono has
        // (0 + 0.8) / 2 = 0.4. Taking one channel alone would give 0 or 0.8.
        const QString file = madeByFFmpeg(name, "-f lavfi -i aevalsrc=0|0.8*sin(2*PI*440*t):d=2:s=48000");
        const QByteArray pcm = AudioFileReader::pcm16(file);
        EXPECT_NEAR(AudioLength::seconds(file).count(), 2, 0.1);
        EXPECT_NEAR(PCM::seconds(pcm).count(), 2, 0.1);
        EXPECT_NEAR(PCM::rms(pcm), PCM::rms(tone(2s, 0.4)), 0.03);
    }
}

TEST(AudioFileStream, FollowsAChangeOfFormatAndKeepsWhatPrecedesABreak)
{
    // AAC frames in this format carry their own headers, so two joined files form one stream that
    // changes from 44,100 Hz stereo to 22,050 Hz mono. Keeping the first rate would shorten the
    // second half to 1 s.
    const QByteArray first = Files::read(madeByFFmpeg("1.aac", "-f lavfi -i sine=d=2:r=44100 -ac 2"));
    const QByteArray second = Files::read(madeByFFmpeg("2.aac", "-f lavfi -i sine=d=2:r=22050"));
    EXPECT_NEAR(PCM::seconds(AudioFileReader::pcm16(fileHolding("both", first + second))).count(), 4, 0.2);
    EXPECT_EQ(AudioFileReader::pcm16(fileHolding("cut.wav", PCM::wav(tone(2s)).chopped(32000))).size(), 32000);
}

TEST(AudioFileStream, RefusesWhatIsNoSoundOfItsOwn)
{
    const QString secret = madeByFFmpeg("secret.aac", "-f lavfi -i sine=d=1");
    const QByteArray whole = Files::read(madeByFFmpeg("whole.m4a", "-f lavfi -i sine=d=2"));
    // The FIFO below is made by relative name, so the working directory must change first. Opening
    // a FIFO to read normally waits for a writer, so a reader that tried would hang here.
    QDir::setCurrent(Files::parent(secret));
    ASSERT_EQ(mkfifo("pipe.wav", 0600), 0);

    // The two playlists point at secret.aac, which exists and is playable, so their refusal can't
    // come from a missing target. The halved M4A loses its index, which ffmpeg writes at the end
    // by default.
    for (const QString& file : {
             scratchPath("missing.wav"),
             scratchPath("pipe.wav"),
             Sandbox::home(),
             fileHolding("empty.mp3", ""),
             fileHolding("text.wav", "Dear diary, nothing to hear today.\n"),
             fileHolding("cut.m4a", whole.first(whole.size() / 2)),
             madeByFFmpeg("mute.mp4", "-f lavfi -i color=d=1:s=32x32"),
             fileHolding("concat.mp3", "ffconcat version 1.0\nfile secret.aac\n"),
             fileHolding("list.m3u8", "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXT-X-MEDIA-SEQUENCE:0\n#EXTINF:1,\n" +
                                          secret.toUtf8() + "\n#EXT-X-ENDLIST\n"),
         }) {
        SCOPED_TRACE(file.toStdString());
        EXPECT_EQ(AudioLength::seconds(file), 0s);
        EXPECT_EQ(thrownBy<AudioError>([&] { (void)AudioFileReader::pcm16(file); }).value().kind(),
                  AudioError::Kind::file);
        EXPECT_EQ(refusalOf(file).value().kind(), RecordingImportError::Kind::unreadable);
    }

    // A declared rate of 1 Hz gets past opening and fails in conversion, hence a different kind.
    const QString absurdRate = fileHolding("slow.wav", PCM::wav(tone(1s), 1));
    EXPECT_EQ(thrownBy<AudioError>([&] { (void)AudioFileReader::pcm16(absurdRate); }).value().kind(),
              AudioError::Kind::converter);
}

TEST(AudioCompressor, CompressesTheSoundOfAVideo)
{
    const QString video = madeByFFmpeg("talk.mp4", "-f lavfi -i color=d=12:s=32x32:r=2 -f lavfi -i sine=d=12");
    const QString result = AudioCompressor::compress(video, scratchPath("work"), 1h, 60'000, {});
    EXPECT_EQ(result, scratchPath("work/import-joined.m4a"));
    EXPECT_NEAR(AudioLength::seconds(result).count(), 12, 0.2);
    EXPECT_NEAR(PCM::rms(AudioFileReader::pcm16(result)), PCM::rms(AudioFileReader::pcm16(video)), 0.01);
}

TEST(AudioCompressor, SaysWhyItRefuses)
{
    const QString talk = wavFile("talk.wav", tone(9s));
    EXPECT_EQ(refusalOf(talk, 8s), RecordingImportError::tooLong(9.0 / 3600));
    EXPECT_EQ(refusalOf(wavFile("nothing.wav", {})), RecordingImportError::nothingHeard());
    // The token is stopped before the call, and no pieces may stay behind in the work folder.
    std::stop_source stop;
    stop.request_stop();
    EXPECT_THROW((void)AudioCompressor::compress(talk, scratchPath("work"), 1h, 1 << 20, stop.get_token()),
                 CancellationError);
    EXPECT_TRUE(TrackRecorder::pieces(scratchPath("work"), "import").isEmpty());

    // Nine seconds against a limit of 9 s is still allowed, so the refusal comes from the 1000
    // bytes.
    EXPECT_EQ(refusalOf(talk, 9s, 1000), RecordingImportError::tooBig());
    // The lambda ends the full disk before the result is checked.
    const auto onFullDisk = [&] {
        const FullDisk disk(1000);
        return refusalOf(talk);
    }();
    EXPECT_EQ(onFullDisk, RecordingImportError::unreadable("The audio couldn't be written on this device."));
    EXPECT_EQ(RecordingImportError::tooLong(3.96).description(),
              "This recording is 4.0 hours long. Tolvane takes up to 3 hours.");
}

TEST(AudioCompressor, RefusesAFileThatRunsPastItsDeclaredLength)
{
    // Bytes 22 to 25 hold the low 32 bits of FLAC's sample count. Writing 0x3e80 = 16,000 there
    // declares 1 s at 16 kHz, which passes the 5 s limit, so the 9 s must be discovered while
    // decoding.
    constexpr qsizetype totalSamplesField = 22;
    QByteArray flac = Files::read(madeByFFmpeg("honest.flac", "-f lavfi -i sine=d=9:r=16000"));
    const QString lying =
        fileHolding("lying.flac", flac.replace(totalSamplesField, 4, QByteArray::fromHex("00003e80")));
    ASSERT_EQ(AudioLength::seconds(lying), 1s);
    EXPECT_EQ(refusalOf(lying, 5s), RecordingImportError::tooLong(9.0 / 3600));
}

} // namespace
} // namespace tolvane
