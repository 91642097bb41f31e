/*
 * Builds the errors for listening to the computer's own sound. Where the sound server gives a
 * status, it goes both into the diagnostics code and into the sentence the user sees; an
 * unsupported format has none. The private constructor keeps kind, code and sentence matched.
 */
#include "TolvaneCore/Audio/CaptureError.h"

#include "TolvanePlatform/Base/Localized.h"

namespace tolvane {

CaptureError::CaptureError(Kind kind, DiagnosticsCode code, QString description)
    : CodedError(std::move(description), code), m_kind(kind)
{}

CaptureError CaptureError::tap(int status)
{
    // The text is looked up with its %1 still in place, and the status is inserted afterwards.
    // Inserting it first would give a different text for each status, and no translation would
    // match.
    const QString text =
        localized("Can't listen to the computer's audio (%1). No sound server answers: start PipeWire or PulseAudio.");
    return {Kind::tap, {DiagnosticsCode::Name::captureTap, status}, text.arg(status)};
}

CaptureError CaptureError::aggregate(int status)
{
    const QString text = localized("Can't set up audio capture (%1).");
    return {Kind::aggregate, {DiagnosticsCode::Name::captureAggregate, status}, text.arg(status)};
}

CaptureError CaptureError::start(int status)
{
    const QString text = localized("Can't start audio capture (%1).");
    return {Kind::start, {DiagnosticsCode::Name::captureStart, status}, text.arg(status)};
}

CaptureError CaptureError::format()
{
    const QString text = localized("The computer's audio format isn't supported.");
    return {Kind::format, {DiagnosticsCode::Name::captureFormat}, text};
}

} // namespace tolvane
