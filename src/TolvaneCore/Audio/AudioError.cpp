/*
 * Builds the errors for microphones and sound files, pairing a kind that code can test with a
 * diagnostics code and a localized sentence. The constructor is private, so outside code goes
 * through the named functions and cannot mix a kind with the wrong code.
 */
#include "TolvaneCore/Audio/AudioError.h"

#include "TolvanePlatform/Base/Localized.h"

namespace tolvane {

AudioError::AudioError(Kind kind, DiagnosticsCode::Name code, QString description)
    : CodedError(std::move(description), {code}), m_kind(kind)
{}

AudioError AudioError::file(const QString& reason)
{
    // The reason is filled in after the lookup, so a translation has to keep the %1.
    return {Kind::file, DiagnosticsCode::Name::audioFile, localized("Audio file: %1").arg(reason)};
}

AudioError AudioError::noInputDevice()
{
    return {Kind::noInputDevice, DiagnosticsCode::Name::audioNoInputDevice, localized("There is no microphone")};
}

AudioError AudioError::permissionDenied()
{
    return {Kind::permissionDenied, DiagnosticsCode::Name::audioPermissionDenied,
            localized("Tolvane has no microphone access: no sound server answers. Start PipeWire or PulseAudio.")};
}

AudioError AudioError::converter()
{
    return {Kind::converter, DiagnosticsCode::Name::audioConverter, localized("Can't convert the audio to 16 kHz")};
}

} // namespace tolvane
