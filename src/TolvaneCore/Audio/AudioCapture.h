#pragma once

#include "TolvaneCore/Audio/AudioError.h"
#include "TolvaneCore/Audio/CaptureRun.h"

namespace tolvane {

/// The microphone. When the one in use is lost, capture moves to another and says so through `onInterruption`.
/// With none left it says that, and counts as running until its owner stops it.
class AudioCapture final : public CaptureSource {
public:
    /// Whether the sound server answers and has a microphone. There is nobody to ask for permission.
    [[nodiscard]] static CaptureAccess permission();
    [[nodiscard]] CaptureAccess access() const override { return permission(); }

    /// Replaces a running capture. An absent or unknown `deviceUID` means the default microphone. Throws `AudioError`.
    void start(const std::optional<QString>& deviceUID) override;
    void stop() override { m_run.reset(); }

    [[nodiscard]] bool isRunning() const override { return m_run != nullptr; }

private:
    [[nodiscard]] std::optional<SoundSource> chooseFrom(const SoundDevices& devices) const;
    void record(const SoundSource& microphone);
    /// Returns the sentence for the user.
    [[nodiscard]] QString switchDevice(const RecordStream::Loss& loss);

    std::optional<QString> m_preferredUID;
    std::unique_ptr<CaptureRun> m_run;
};

} // namespace tolvane
