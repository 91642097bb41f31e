/*
 * Builds the errors of a recording import through one private constructor, which pairs each kind
 * with its diagnostics code and a localized description. The base class keeps the description and
 * the code, while the kind, the technical message and the hours stay here.
 */
#include "TolvaneCore/Audio/RecordingImportError.h"

#include "TolvaneCore/Text/Numbers.h"
#include "TolvanePlatform/Base/Localized.h"

namespace tolvane {

RecordingImportError::RecordingImportError(Kind kind, DiagnosticsCode::Name code, QString description, QString message,
                                           double hours)
    : CodedError(std::move(description), {code}), m_kind(kind), m_message(std::move(message)), m_hours(hours)
{}

RecordingImportError RecordingImportError::unreadable(const QString& message)
{
    return {Kind::unreadable, DiagnosticsCode::Name::importUnreadable,
            localized("This audio format can't be read. Try an MP3, M4A or WAV recording."), message};
}

// The error keeps `hours` as given; only the text gets the formatted figure.
RecordingImportError RecordingImportError::tooLong(double hours)
{
    const QString text = localized("This recording is %1 hours long. Tolvane takes up to 3 hours.");
    return {Kind::tooLong, DiagnosticsCode::Name::importTooLong, text.arg(Numbers::fixed(hours, 1)), {}, hours};
}

// Unlike `unreadable`, this also puts `message` into the description.
RecordingImportError RecordingImportError::transcriptionFailed(const QString& message)
{
    return {Kind::transcriptionFailed, DiagnosticsCode::Name::importTranscriptionFailed,
            localized("Tolvane couldn't reach the transcription service: %1").arg(message), message};
}

RecordingImportError RecordingImportError::nothingHeard()
{
    return {Kind::nothingHeard, DiagnosticsCode::Name::importNothingHeard,
            localized("No speech was heard in this recording.")};
}

RecordingImportError RecordingImportError::tooBig()
{
    return {Kind::tooBig, DiagnosticsCode::Name::importTooBig,
            localized("This recording is too large to upload, even after compressing. Tolvane takes up to 3 hours.")};
}

// The code follows from the kind, and the description from the kind, the message and the hours, so
// neither is compared. The hours must match exactly, with no tolerance.
bool RecordingImportError::operator==(const RecordingImportError& other) const
{
    return m_kind == other.m_kind && m_message == other.m_message && m_hours == other.m_hours;
}

} // namespace tolvane
