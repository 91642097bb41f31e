#pragma once

#include "TolvaneCore/Diagnostics/DiagnosticsCode.h"

namespace tolvane {

class LLMError : public CodedError {
public:
    enum class Kind { http, badResponse, missingKey, timeout, truncated };

    [[nodiscard]] static LLMError http(int status, const QString& body);
    [[nodiscard]] static LLMError badResponse(const QString& detail);
    [[nodiscard]] static LLMError missingKey();
    [[nodiscard]] static LLMError timeout();
    /// Thrown by callers that need a whole answer, never by a client.
    [[nodiscard]] static LLMError truncated();

    [[nodiscard]] Kind kind() const noexcept { return m_kind; }
    /// The whole body, or what was wrong with the answer.
    [[nodiscard]] const QString& detail() const noexcept { return m_detail; }
    /// 0 unless the kind is `http`.
    [[nodiscard]] int status() const noexcept { return static_cast<int>(diagnosticsCode().number.value_or(0)); }

    bool operator==(const LLMError& other) const
    {
        return diagnosticsCode() == other.diagnosticsCode() && m_detail == other.m_detail;
    }

private:
    LLMError(Kind kind, QString description, DiagnosticsCode code, QString detail = {});

    Kind m_kind;
    QString m_detail;
};

} // namespace tolvane
