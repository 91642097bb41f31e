/*
 * Declares an error that is made through named factories, so that a kind comes with its own
 * diagnostics code and callers can branch on the kind instead of the text.
 */
#pragma once

#include "TolvaneCore/Diagnostics/DiagnosticsCode.h"

namespace tolvane {

/// Why a long recording could not be opened, compressed or transcribed.
class RecordingImportError : public CodedError {
public:
    enum class Kind { unreadable, tooLong, transcriptionFailed, nothingHeard, tooBig };

    /// `message` is technical, and stays out of the description.
    [[nodiscard]] static RecordingImportError unreadable(const QString& message);
    // Sets `hours` and leaves the message empty.
    [[nodiscard]] static RecordingImportError tooLong(double hours);
    // Here `message` becomes part of the description as well.
    [[nodiscard]] static RecordingImportError transcriptionFailed(const QString& message);
    [[nodiscard]] static RecordingImportError nothingHeard();
    [[nodiscard]] static RecordingImportError tooBig();

    [[nodiscard]] Kind kind() const noexcept { return m_kind; }
    [[nodiscard]] const QString& message() const noexcept { return m_message; }
    [[nodiscard]] double hours() const noexcept { return m_hours; }

    bool operator==(const RecordingImportError& other) const;

private:
    RecordingImportError(Kind kind, DiagnosticsCode::Name code, QString description, QString message = {},
                         double hours = 0);

    Kind m_kind;
    // Empty for `tooLong`, `nothingHeard` and `tooBig`.
    QString m_message;
    // Zero for every kind but `tooLong`.
    double m_hours;
};

} // namespace tolvane
