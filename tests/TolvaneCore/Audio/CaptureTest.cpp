/*
 * Runs microphone and system sound capture against a private sound server, whose devices are
 * added, removed or frozen through pactl and signals. The fixture is shared by both kinds of
 * source and collects chunk sizes, loud levels and interruption sentences from their callbacks.
 * Tests play a sound into a chosen sink and wait for loud levels, which proves which device is
 * being heard. Chunk sizes are checked after stop, because the unfinished rest is delivered then.
 */
#include "TolvaneCore/Audio/AudioCapture.h"
#include "TolvaneCore/Audio/AudioDevices.h"
#include "TolvaneCore/Audio/SystemAudioCapture.h"
#include "support/Audio/Sounds.h"
#include "support/Base/LogCapture.h"
#include "support/Base/Testing.h"
#include "support/Desktop/PrivateDesktop.h"
#include "support/Diagnostics/RecordedDiagnostics.h"

#include <QScopeGuard>

#include <atomic>
#include <csignal>

#include <unistd.h>

namespace tolvane {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Field;

// Arguments are split at spaces, so values such as device descriptions must be single words.
// Trimming lets a returned module number be put straight into a later command.
QByteArray pactl(const QString& arguments)
{
    return outputOf("pactl", arguments.split(' ')).trimmed();
}

/// A source with everything it delivers.
template <class Source>
class Capture : public testing::Test {
protected:
    Capture()
    {
        desktop.startSound();
        source.onChunk = [this](const QByteArray& chunk) { sizes.push_back(chunk.size()); };
        source.onLevel = [this](float level) { loudChunks += level > 0.5F; };
        source.onInterruption = [this](const QString& sentence) { sentences.append(sentence); };
        // Access is awaited so that a test doesn't start before the server answers. ASSERT_TRUE
        // can't be used in a constructor.
        EXPECT_TRUE(waitFor([this] { return source.access() == CaptureAccess::authorized; }));
    }

    /// Waits for more than the sound that may still be on its way from an earlier device.
    [[nodiscard]] bool hears(const QString& sink, const QString& file = Sounds::wavFile("tone.wav", Sounds::tone(30s)))
    {
        // The count is taken before playing starts, and 11 further loud levels are needed. The
        // player is held until the wait ends.
        const int before = loudChunks;
        const auto player = desktop.play(file, sink);
        return waitFor([&] { return loudChunks > before + 10; });
    }

    // The count is a total since the test began, not since the last call.
    [[nodiscard]] bool isTold(qsizetype count) const
    {
        return waitFor([&] { return sentences.size() >= count; });
    }

    void stopServer()
    {
        desktop.stopSound();
        ASSERT_TRUE(waitFor([this] { return source.access() == CaptureAccess::noSoundServer; }));
    }

    PrivateDesktop desktop;
    RecordedDiagnostics diagnostics;
    /// Read only once the source has stopped.
    std::vector<qsizetype> sizes;
    // Atomic because hears() polls it while the source is still running.
    std::atomic<int> loudChunks = 0;
    QStringList sentences;
    // Declared last, so it is destroyed first, while the server and the members its callbacks
    // write to still exist.
    Source source;
};

using Microphone = Capture<AudioCapture>;
using SystemSound = Capture<SystemAudioCapture>;

/// Returns the number of the module that provides it.
QString plugInMicrophone(const QString& name, const QString& sink)
{
    // The new microphone listens to the sink's monitor, so it hears what is played into that sink.
    // Its upper-case description is the name that interruption sentences show.
    QString module = pactl(QString("load-module module-remap-source master=%1.monitor source_name=%2 "
                                   "source_properties=device.description=%3")
                               .arg(sink, name, name.toUpper()));
    EXPECT_TRUE(waitFor([&] { return AudioDevices::inputs().back().uid == name; }));
    return module;
}

TEST_F(Microphone, DeliversSpeechInWholeChunks)
{
    EXPECT_THAT(AudioDevices::inputs(), ElementsAre(Field(&InputDevice::name, "Microphone")));
    // No device has this id, so start must fall back to one that exists.
    source.start("a microphone left at the office");
    EXPECT_TRUE(hears(PrivateDesktop::voiceSink, synthesizeSpeech(QString("Testing one two three. ").repeated(10))));
    source.stop();
    // A second stop must do no harm; another short chunk from it would break the size check below.
    source.stop();

    EXPECT_FALSE(source.isRunning());
    EXPECT_LE(sizes.back(), 1600);
    sizes.pop_back();
    EXPECT_THAT(sizes, Each(1600));
}

TEST_F(Microphone, LeavesNoRecordingBehindWhenStoppedAtOnce)
{
    // Starting again without a stop must replace the earlier recording. One left open would still
    // be listed as a protocol-native source output after the single stop.
    for (int take = 0; take < 5; ++take)
        source.start(std::nullopt);
    ASSERT_TRUE(hears(PrivateDesktop::voiceSink));
    source.stop();
    EXPECT_TRUE(waitFor([] { return !pactl("list short source-outputs").contains("protocol-native"); }));
}

TEST_F(Microphone, MovesOnEachTimeItsDeviceIsLost)
{
    const QString unused = plugInMicrophone("unused", "voice");
    const QString webcam = plugInMicrophone("webcam", "voice");
    pactl("set-default-source webcam");
    const QString headset = plugInMicrophone("headset", "speakers");
    source.start("headset");
    // Losing a microphone that isn't in use must pass unnoticed. Sound in "speakers" then proves
    // that the headset is in use, as the webcam listens to "voice".
    pactl("unload-module " + unused);
    ASSERT_TRUE(hears("speakers"));

    pactl("unload-module " + headset);
    ASSERT_TRUE(isTold(1) && hears("voice"));
    pactl("unload-module " + webcam);
    ASSERT_TRUE(isTold(2) && hears("voice"));
    EXPECT_TRUE(diagnostics.problems().empty());
    // Unloading by module name removes every remapped source at once, which leaves no microphone
    // to move to. Only now may a problem be recorded; the two earlier moves gave none.
    pactl("unload-module module-remap-source");
    ASSERT_TRUE(isTold(3));

    EXPECT_THAT(sentences, ElementsAre("The microphone disconnected, continuing on WEBCAM",
                                       "The microphone disconnected, continuing on Microphone",
                                       "The microphone disconnected, no other microphone available"));
    ASSERT_EQ(diagnostics.problems().size(), 1);
    EXPECT_EQ(diagnostics.problems()[0].code.text(), "session.mic_stopped");
    EXPECT_TRUE(source.isRunning());
    EXPECT_EQ(AudioCapture::permission(), CaptureAccess::noDevice);
    EXPECT_EQ(thrownBy<AudioError>([&] { source.start({}); }).value().kind(), AudioError::Kind::noInputDevice);

    // The unfinished chunk goes on with the next microphone, so only the stop leaves one short.
    EXPECT_LE(sizes.back(), 1600);
    sizes.pop_back();
    EXPECT_THAT(sizes, Each(1600));
}

TEST_F(Microphone, ReportsALostServerAndWorksOnceItIsBack)
{
    // Stopping from inside the source's own callback must work. The sentence is appended after the
    // stop, so isTold(1) also means that stop has returned.
    source.onInterruption = [this](const QString& sentence) {
        source.stop();
        sentences.append(sentence);
    };
    source.start(std::nullopt);
    ASSERT_TRUE(hears("voice"));
    stopServer();
    ASSERT_TRUE(isTold(1));
    EXPECT_THAT(sentences, ElementsAre("Microphone error, no other microphone available"));
    // A missing server gives permissionDenied, unlike a running server without microphones, which
    // gives noInputDevice.
    EXPECT_EQ(thrownBy<AudioError>([&] { source.start({}); }).value().kind(), AudioError::Kind::permissionDenied);
    EXPECT_TRUE(AudioDevices::inputs().empty());

    desktop.startSound();
    ASSERT_TRUE(waitFor([] { return AudioCapture::permission() == CaptureAccess::authorized; }));
    source.start(std::nullopt);
    EXPECT_TRUE(hears("voice"));
}

TEST_F(Microphone, StartsAndStopsWhileTheServerHangs)
{
    const auto server =
        static_cast<pid_t>(outputOf("pgrep", {"-x", "pulseaudio", "-P", QString::number(getpid())}).toInt());
    // This must hold before any signal is sent: toInt gives 0 when no child server is found, and
    // kill(0, SIGSTOP) would freeze the test's own process group.
    ASSERT_GT(server, 0);
    {
        kill(server, SIGSTOP);
        // Declared before system, so it runs after system's destructor, which must therefore also
        // finish while the server is frozen.
        const auto resume = qScopeGuard([server] { kill(server, SIGCONT); });
        SystemAudioCapture system;
        system.start();
        source.start(std::nullopt);
        source.stop();
        source.start(std::nullopt);
    }
    // The last start was requested during the freeze and must take effect once the server resumes.
    EXPECT_TRUE(hears("voice"));
}

TEST_F(SystemSound, FollowsTheDefaultOutput)
{
    source.start();
    ASSERT_TRUE(hears("speakers"));
    const QString headphones = pactl("load-module module-null-sink norewinds=1 sink_name=headphones");
    pactl("set-default-sink headphones");
    ASSERT_TRUE(hears("headphones"));
    pactl("unload-module " + headphones);
    EXPECT_TRUE(hears(pactl("get-default-sink")));
    // This flushes the last rest, so up to three chunks may be short: one for each of the two
    // moves and one here.
    source.stop();

    // Only a move or the stop leaves a chunk unfinished.
    EXPECT_LE(std::ranges::count_if(sizes, [](qsizetype size) { return size != 1600; }), 3);
    EXPECT_THAT(sizes, Each(testing::Le(1600)));
}

TEST_F(SystemSound, TriesAgainAfterAFailedRebuild)
{
    const LogCapture log;
    source.start();
    // Removes every null sink, leaving the running capture nothing to rebuild on.
    pactl("unload-module module-null-sink");
    ASSERT_TRUE(waitFor([&] { return log.lines().join('\n').contains("could not be rebuilt"); }));
    EXPECT_EQ(thrownBy<CaptureError>([] { SystemAudioCapture().start(); }).value().kind(),
              CaptureError::Kind::aggregate);
    // The source isn't started again in this test; it must recover by itself, both here and after
    // the server's return.
    pactl("load-module module-null-sink norewinds=1 sink_name=headphones");
    ASSERT_TRUE(hears("headphones"));

    stopServer();
    EXPECT_THAT(thrownBy<CaptureError>([] { SystemAudioCapture().start(); }).value().description(),
                HasText("No sound server answers"));
    desktop.startSound();
    EXPECT_TRUE(hears("speakers"));
}

} // namespace
} // namespace tolvane
