/*
 * Defines one error type for the stages of importing a recording, with a kind in place of
 * subclasses, so that callers can compare errors by value.
 */
#pragma once

#include "TolvaneCore/Diagnostics/DiagnosticsCode.h"

namespace tolvane {

/// Why a recording could not be fetched, transcribed or saved.
class EpisodeError : public CodedError {
public:
    enum class Kind {
        service,
        noKey,
        wrongKey,
        noCredit,
        unreadableLink,
        notAudio,
        tooLarge,
        connectionLost,
        couldNotSave,
    };

    explicit EpisodeError(Kind kind, const QString& detail = {});
    [[nodiscard]] static EpisodeError service(const QString& detail) { return EpisodeError(Kind::service, detail); }

    [[nodiscard]] Kind kind() const noexcept { return m_kind; }
    /// What the service said.
    [[nodiscard]] const QString& detail() const noexcept { return m_detail; }

    // Message and code are derived from these two, so they are not compared. Two `service` errors
    // with different details are unequal.
    bool operator==(const EpisodeError& other) const { return m_kind == other.m_kind && m_detail == other.m_detail; }

private:
    Kind m_kind;
    QString m_detail;
};

} // namespace tolvane
