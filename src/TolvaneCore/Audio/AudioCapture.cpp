/*
 * Captures from the preferred microphone and carries on with another when that one is lost.
 * start() builds a CaptureRun whose loss handler calls switchDevice(), which records into the same
 * run, so the chunks go on through one feed. The sound devices are looked up again for each
 * decision, and the outcome of a loss, switched or given up, reaches the owner as a sentence.
 */
#include "TolvaneCore/Audio/AudioCapture.h"

#include "TolvaneCore/Diagnostics/Diagnostics.h"
#include "TolvaneCore/Storage/Log.h"
#include "TolvanePlatform/Base/Localized.h"

#include <algorithm>

namespace tolvane {
namespace {

QString reasonFor(const RecordStream::Loss& loss, const SoundSource& microphone, const SoundDevices& devices)
{
    // Absence from the list means a disconnection only if the server answers; without a server the
    // list proves nothing.
    if (devices.serverAnswers && std::ranges::find(devices.microphones, microphone) == devices.microphones.end())
        return localized("The microphone disconnected");
    Log::audio.error("Capture runtime error: %1", loss.error.description());
    return localized("Microphone error");
}

QString giveUp(QString sentence)
{
    // Records the stop for diagnostics and hands the sentence back, so switchDevice() can return
    // it directly.
    Diagnostics::shared().problem({DiagnosticsCode::Name::sessionMicStopped}, DiagnosticsScreen::background);
    return sentence;
}

} // namespace

CaptureAccess AudioCapture::permission()
{
    const SoundDevices devices = SoundDevices::current();
    if (!devices.serverAnswers)
        return CaptureAccess::noSoundServer;
    return devices.microphones.empty() ? CaptureAccess::noDevice : CaptureAccess::authorized;
}

void AudioCapture::start(const std::optional<QString>& deviceUID)
{
    const SoundDevices devices = SoundDevices::current();
    if (!devices.serverAnswers)
        throw AudioError::permissionDenied();
    // A silent server throws before this and leaves a running capture alone. From here on the old
    // capture is gone, even if no microphone is found.
    stop();
    m_preferredUID = deviceUID;
    const auto microphone = chooseFrom(devices);
    if (!microphone)
        throw AudioError::noInputDevice();

    // The handler keeps its own copy of onInterruption, so setting another one takes effect at the
    // next start(). It is called last, because the owner may stop the capture in it and so destroy
    // the run.
    m_run = std::make_unique<CaptureRun>(*this, "Microphone", [this, tell = onInterruption](const auto& loss) {
        const QString sentence = switchDevice(loss);
        if (tell)
            tell(sentence);
    });
    try {
        record(*microphone);
    } catch (const AudioError&) {
        // The run already exists here, so without this isRunning() would be true after a failed
        // start.
        stop();
        throw;
    }
    Log::audio.info("Capture starting on %1", microphone->description);
}

std::optional<SoundSource> AudioCapture::chooseFrom(const SoundDevices& devices) const
{
    for (const SoundSource& microphone : devices.microphones) {
        // An empty preference equals no name, so the loop ends and the default is used.
        if (microphone.name == m_preferredUID)
            return microphone;
    }
    return devices.defaultMicrophone;
}

void AudioCapture::record(const SoundSource& microphone)
{
    try {
        m_run->record(microphone);
    } catch (const SoundError& error) {
        // Both callers catch AudioError, so the stream's own error type is translated here.
        throw AudioError::file(error.description());
    }
}

QString AudioCapture::switchDevice(const RecordStream::Loss& loss)
{
    const SoundDevices devices = SoundDevices::current();
    // Taken before record(), which makes the new microphone the run's device and would put the
    // blame on the wrong one.
    const QString reason = reasonFor(loss, m_run->device(), devices);
    const auto microphone = chooseFrom(devices);
    if (!microphone)
        return giveUp(localized("%1, no other microphone available").arg(reason));
    // Asking again for a microphone that has just refused would never end.
    if (!loss.heardSound && *microphone == m_run->device())
        return giveUp(reason + ": " + loss.error.description());

    // One replacement is tried for a loss. If it fails to open, capture gives up instead of going
    // through the rest of the list.
    try {
        record(*microphone);
    } catch (const AudioError& error) {
        return giveUp(reason + ": " + error.description());
    }
    Log::audio.info("Capture switched to %1", microphone->description);
    return localized("%1, continuing on %2").arg(reason, microphone->description);
}

} // namespace tolvane
