#pragma once

#include "TolvaneCore/Diagnostics/DiagnosticsCode.h"

namespace tolvane {

/// Why the computer's own sound cannot be heard. A status is the sound server's error code.
class CaptureError : public CodedError {
public:
    enum class Kind { tap, aggregate, start, format };

    /// No sound server answers.
    [[nodiscard]] static CaptureError tap(int status);
    /// There is no output to listen to.
    [[nodiscard]] static CaptureError aggregate(int status);
    /// The server refused the recording.
    [[nodiscard]] static CaptureError start(int status);
    [[nodiscard]] static CaptureError format();

    [[nodiscard]] Kind kind() const noexcept { return m_kind; }

private:
    CaptureError(Kind kind, DiagnosticsCode code, QString description);

    Kind m_kind;
};

} // namespace tolvane
