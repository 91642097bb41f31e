#pragma once

#include "TolvaneCore/Audio/EchoCancelling.h"

#include <functional>

namespace tolvane {

/// An engine that does to each 10 ms frame what the test says.
class FakeEchoCanceller final : public EchoCancelling {
public:
    using Process = std::function<bool(std::span<const qint16> far, std::span<qint16> near)>;

    /// Without `process` it gives no stream.
    explicit FakeEchoCanceller(Process process = {}) : m_process(std::move(process)) {}

    /// Multiplies the near track by `gain`: 0.1 removes 20 dB, and 1 nothing.
    [[nodiscard]] static FakeEchoCanceller scaling(double gain);

    [[nodiscard]] std::unique_ptr<EchoFrames> makeFrames(int sampleRate) const override;

private:
    Process m_process;
};

} // namespace tolvane
