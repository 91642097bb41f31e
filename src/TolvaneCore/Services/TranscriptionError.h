#pragma once

#include "TolvaneCore/Diagnostics/DiagnosticsCode.h"

namespace tolvane {

class TranscriptionError : public CodedError {
public:
    enum class Kind { missingKey, connection, server, http, connectTimeout, notStarted };

    [[nodiscard]] static TranscriptionError missingKey(const QString& provider);
    [[nodiscard]] static TranscriptionError connection(const QString& message);
    /// An answer arrived, but holds no usable result.
    [[nodiscard]] static TranscriptionError server(const QString& message);
    [[nodiscard]] static TranscriptionError http(int status, const QString& body);
    [[nodiscard]] static TranscriptionError connectTimeout();
    [[nodiscard]] static TranscriptionError notStarted();

    [[nodiscard]] Kind kind() const noexcept { return m_kind; }
    /// The provider's name, the message or the whole body.
    [[nodiscard]] const QString& detail() const noexcept { return m_detail; }
    /// 0 unless the kind is `http`.
    [[nodiscard]] int status() const noexcept { return static_cast<int>(diagnosticsCode().number.value_or(0)); }

    bool operator==(const TranscriptionError& other) const
    {
        return diagnosticsCode() == other.diagnosticsCode() && m_detail == other.m_detail;
    }

private:
    TranscriptionError(Kind kind, QString description, DiagnosticsCode code, QString detail = {});

    Kind m_kind;
    QString m_detail;
};

/// The account's live text is used up for the month. The take is still transcribed once the user stops.
class LiveTextPaused : public Error {
public:
    LiveTextPaused();

    [[nodiscard]] bool isCancellation() const noexcept override { return true; }
};

} // namespace tolvane
