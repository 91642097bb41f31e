/*
 * Cleans short synthetic tracks with fake cancellers, so the results can be worked out by hand.
 * The near track starts at 1 s, and the far track's offset decides where it falls within it. One
 * fake records what it is given, which exposes the alignment and stretching done beforehand;
 * others alter or refuse frames to test the measurements and errors.
 */
#include "TolvaneCore/Audio/MeetingEchoCleaner.h"

#include "TolvaneCore/Audio/AudioLength.h"
#include "TolvanePlatform/Base/Cancellation.h"
#include "TolvanePlatform/Base/Files.h"
#include "support/Audio/FakeEchoCanceller.h"
#include "support/Audio/Sounds.h"
#include "support/Base/FullDisk.h"
#include "support/Base/Sandbox.h"
#include "support/Base/Testing.h"

namespace tolvane {
namespace {

using namespace Sounds;
using MeetingEchoCleaner::CleanError;

class EchoCleaner : public testing::Test {
protected:
    MeetingEchoCleaner::Outcome clean(const EchoCancelling& canceller, Seconds farOffset = 1s) const
    {
        return MeetingEchoCleaner::clean(near, 1s, far, farOffset, output, canceller, stop.get_token());
    }

    [[nodiscard]] std::optional<CleanError>
    failure(const EchoCancelling& canceller = FakeEchoCanceller::scaling(1)) const
    {
        return thrownBy<CleanError>([&] { clean(canceller); });
    }

    /// The far track as the canceller gets it.
    [[nodiscard]] QByteArray alignedFar(Seconds farOffset = 1s) const
    {
        QByteArray heard;
        // The first span is the far side and the second the near side. Returning true without
        // touching the latter passes it through.
        const FakeEchoCanceller listener([&](std::span<const qint16> frame, std::span<qint16>) {
            heard.append(QByteArrayView(std::as_bytes(frame)));
            return true;
        });
        clean(listener, farOffset);
        return heard;
    }

    QString near = wavFile("me.wav", tone(2s));
    QString far = wavFile("them.wav", tone(1s, 0.3, 333));
    QString output = scratchPath("clean.m4a");
    std::stop_source stop;
};

TEST_F(EchoCleaner, AlignsTheFarTrackByItsOffset)
{
    const QByteArray sound = tone(1s, 0.3, 333);
    // The far track is placed at its offset minus 1 s and fitted to the near track's 2 s. At 0.5 s
    // its first half falls before the start and is dropped.
    EXPECT_TRUE(alignedFar(1.5s) == silence(500ms) + sound + silence(500ms));
    EXPECT_TRUE(alignedFar(0.5s) == sound.last(16000) + silence(1.5s));
    EXPECT_TRUE(alignedFar(1h) == silence(2s));
}

TEST_F(EchoCleaner, StretchesADriftingTrackButNotOneWithAGap)
{
    far = wavFile("them.wav", constant(16000, 1000));
    // A near track 2% longer counts as drift, so 16,000 far samples become 16,320. At 5% the far
    // track keeps its length.
    for (const auto& [length, stretch] : {std::pair{1.02, 1.02}, {1.05, 1.0}}) {
        near = wavFile("me.wav", tone(Seconds(length)));
        EXPECT_NEAR(clean(FakeEchoCanceller::scaling(1)).stretch, stretch, 1e-9);
        const QByteArray heard = alignedFar();
        EXPECT_NEAR(std::ranges::count_if(samplesOf(heard), [](qint16 value) { return value > 500; }), 16000 * stretch,
                    2);
    }
}

TEST_F(EchoCleaner, CountsOnlyWhatIsRemovedWhileTheFarSidePlays)
{
    // 32,080 samples are 2.005 s, so the last 10 ms frame is only half filled.
    near = wavFile("me.wav", constant(32080, 1000));
    const auto outcome = clean(FakeEchoCanceller([](std::span<const qint16> played, std::span<qint16> heard) {
        // Sample 1 is tested because a sine can be 0 at the start of a frame.
        if (played[1] != 0)
            std::ranges::fill(heard, 100);
        return true;
    }));
    EXPECT_DOUBLE_EQ(outcome.seconds.count(), 2.005);
    // 20 * log10(1000) = 60. With about half the samples lowered to 100, the overall level falls
    // only to 57, whereas removed compares 60 with 40 while the far side plays.
    EXPECT_NEAR(outcome.before, 60, 0.01);
    EXPECT_NEAR(outcome.after, 57, 0.1);
    EXPECT_NEAR(outcome.removed, 20, 0.01);
    EXPECT_NEAR(AudioLength::seconds(output).count(), 2.005, 0.07);

    far = wavFile("them.wav", constant(32080, 100));
    EXPECT_EQ(clean(FakeEchoCanceller::scaling(0.1)).removed, 0);
}

TEST_F(EchoCleaner, SaysWhatWentWrong)
{
    EXPECT_EQ(failure(FakeEchoCanceller()), CleanError::noCanceller());
    EXPECT_FALSE(Files::exists(output));
    EXPECT_EQ(failure(FakeEchoCanceller([](auto, auto) { return false; })), CleanError::cancellerFailed());
    const auto onFullDisk = [&] {
        const FullDisk disk(100);
        return failure();
    }();
    EXPECT_THAT(onFullDisk.value().description(), HasText("can't write: "));
    stop.request_stop();
    EXPECT_THROW(clean(FakeEchoCanceller::scaling(1)), CancellationError);

    // From here the faults pile up, since the stop request and bad output path remain. Each new
    // one must be reported ahead of the earlier ones: the output before the stop, the empty far
    // track before the output, and the missing near track first.
    output = scratchPath("missing/clean.m4a");
    EXPECT_THAT(failure().value().description(), HasText("can't write clean.m4a: "));
    far = wavFile("them.wav", {});
    EXPECT_EQ(failure(), CleanError::unreadable("empty track"));
    Files::remove(near);
    EXPECT_EQ(failure(), CleanError::unreadable("me.wav"));
}

} // namespace
} // namespace tolvane
