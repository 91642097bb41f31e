/*
 * Wraps the test's function as an echo canceller, whose streams pass each frame to it.
 */
#include "support/Audio/FakeEchoCanceller.h"

namespace tolvane {
namespace {

class Frames final : public EchoFrames {
public:
    Frames(int length, FakeEchoCanceller::Process process) : m_length(length), m_process(std::move(process)) {}

    [[nodiscard]] int frameLength() const override { return m_length; }
    bool process(std::span<const qint16> far, std::span<qint16> near) override { return m_process(far, near); }

private:
    int m_length;
    FakeEchoCanceller::Process m_process;
};

} // namespace

FakeEchoCanceller FakeEchoCanceller::scaling(double gain)
{
    return FakeEchoCanceller([gain](std::span<const qint16>, std::span<qint16> near) {
        // The product is cut toward zero: at a gain of 0.1, 1005 becomes 100.
        for (qint16& sample : near)
            sample = static_cast<qint16>(sample * gain);
        return true;
    });
}

std::unique_ptr<EchoFrames> FakeEchoCanceller::makeFrames(int sampleRate) const
{
    // A hundredth of the rate is 10 ms, so 16000 gives frames of 160 samples. Each stream gets its
    // own copy of the function.
    return m_process ? std::make_unique<Frames>(sampleRate / 100, m_process) : nullptr;
}

} // namespace tolvane
