#pragma once

#include "TolvaneCore/Audio/CaptureError.h"
#include "TolvaneCore/Audio/CaptureRun.h"

namespace tolvane {

/// What the computer plays through its default output, such as the other side of a call.
///
/// It follows the default output, with a short chunk at each move. A move that fails is logged, and tried again when
/// the devices next change. `onInterruption` is never called.
class SystemAudioCapture final : public CaptureSource {
public:
    [[nodiscard]] CaptureAccess access() const override;

    /// Does nothing while running, and has no use for a device. Throws `CaptureError`.
    void start(const std::optional<QString>& deviceUID = std::nullopt) override;
    void stop() override;

    [[nodiscard]] bool isRunning() const override { return m_run && m_run->isRecording(); }

private:
    void build(Seconds patience);
    void rebuild();
    void devicesChanged();
    void outputLost(const RecordStream::Loss& loss);

    QObject m_receiver;
    std::unique_ptr<CaptureRun> m_run;
    std::optional<SoundDevicesWatch> m_watch;
};

} // namespace tolvane
