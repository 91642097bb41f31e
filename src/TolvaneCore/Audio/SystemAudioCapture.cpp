/*
 * Records the monitor of the default output through a `CaptureRun` and moves along when the
 * devices change. `start` makes the run, then the watch, then the first recording. Later changes
 * and losses go through `rebuild`, which logs a failure instead of throwing and keeps the run, so
 * that the next device change can try again.
 */
#include "TolvaneCore/Audio/SystemAudioCapture.h"

#include "TolvaneCore/Storage/Log.h"
#include "TolvanePlatform/Base/Background.h"

namespace tolvane {
namespace {

/// A refusal comes within milliseconds. A server that takes longer is not worth holding the main thread for.
constexpr Seconds startPatience = 250ms;

void logFailedRebuild(const Error& error)
{
    Log::audio.error("The system audio tap could not be rebuilt: %1", error.description());
}

} // namespace

CaptureAccess SystemAudioCapture::access() const
{
    const SoundDevices devices = SoundDevices::current();
    if (!devices.serverAnswers)
        return CaptureAccess::noSoundServer;
    return devices.outputMonitor ? CaptureAccess::authorized : CaptureAccess::noDevice;
}

void SystemAudioCapture::start(const std::optional<QString>&)
{
    // A run whose last move failed does not count as running, so `start` replaces it.
    if (isRunning())
        return;
    m_run =
        std::make_unique<CaptureRun>(*this, "Tolvane meeting notes", [this](const auto& loss) { outputLost(loss); });
    // Set before `build` reads the devices, so that a change during the build is noticed too.
    m_watch.emplace(onMainThread(&m_receiver, [this] { devicesChanged(); }));
    try {
        build(startPatience);
    } catch (const CaptureError&) {
        // Drops the watch as well, which would otherwise retry a start that the caller was told
        // had failed.
        stop();
        throw;
    }
}

void SystemAudioCapture::stop()
{
    m_watch.reset();
    m_run.reset();
}

void SystemAudioCapture::build(Seconds patience)
{
    const SoundDevices devices = SoundDevices::current();
    if (!devices.serverAnswers)
        throw CaptureError::tap(SoundError::noServer().number());
    if (!devices.outputMonitor)
        throw CaptureError::aggregate(SoundError::noDevice().number());
    try {
        m_run->record(*devices.outputMonitor).awaitAnswer(patience);
    } catch (const SoundError& error) {
        throw error.isUnsupportedFormat() ? CaptureError::format() : CaptureError::start(error.number());
    }
    Log::audio.info("System audio tap running on %1", devices.outputMonitor->description);
}

void SystemAudioCapture::rebuild()
{
    m_run->pause();
    try {
        // Allows no waiting time, as no caller is there to receive a refusal. A later loss arrives
        // through `outputLost`.
        build(0s);
    } catch (const CaptureError& error) {
        logFailedRebuild(error);
    }
}

void SystemAudioCapture::devicesChanged()
{
    // A run that is not recording is rebuilt even on the same device: this is how a failed move
    // gets its next try.
    if (!m_run || (m_run->isRecording() && SoundDevices::current().outputMonitor == m_run->device()))
        return;
    Log::audio.info("Output device changed: rebuilding the system audio tap");
    rebuild();
}

void SystemAudioCapture::outputLost(const RecordStream::Loss& loss)
{
    // Asking again for an output that has just refused would never end.
    if (!loss.heardSound && SoundDevices::current().outputMonitor == m_run->device())
        logFailedRebuild(loss.error);
    else
        rebuild();
}

} // namespace tolvane
