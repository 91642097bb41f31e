#pragma once

#include "TolvaneCore/Diagnostics/DiagnosticsCode.h"

namespace tolvane {

/// Why the microphone cannot be heard, or a sound file cannot be read.
class AudioError : public CodedError {
public:
    enum class Kind { file, noInputDevice, permissionDenied, converter };

    [[nodiscard]] static AudioError file(const QString& reason);
    [[nodiscard]] static AudioError noInputDevice();
    /// No sound server answers.
    [[nodiscard]] static AudioError permissionDenied();
    [[nodiscard]] static AudioError converter();

    [[nodiscard]] Kind kind() const noexcept { return m_kind; }

private:
    AudioError(Kind kind, DiagnosticsCode::Name code, QString description);

    Kind m_kind;
};

} // namespace tolvane
