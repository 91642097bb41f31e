#pragma once

#include "Tolvane/State/TolvaneStatus.h"
#include "TolvaneCore/Insertion/InsertionResult.h"
#include "TolvaneCore/Services/AccountError.h"
#include "TolvanePlatform/Base/Time.h"
#include "TolvanePlatform/Secrets/Keyring.h"

namespace tolvane {

/// A failure or a notice of dictation, and for how long it is shown.
struct StatusMessage {
    TolvaneStatus status;
    Seconds duration = 0s;
    /// Set when it is a desktop notification too.
    std::optional<QString> notificationTitle;

    [[nodiscard]] static StatusMessage noMicrophone();
    [[nodiscard]] static StatusMessage microphoneFailed(const std::exception_ptr& error);
    /// `notes` are those of the take's outcome.
    [[nodiscard]] static StatusMessage noText(const QStringList& notes);
    [[nodiscard]] static StatusMessage refused(const AccountError& refusal);
    /// No key is known, since the keyring gave no answer.
    [[nodiscard]] static StatusMessage keyringUnanswered(const Keyring::KeyringError& unanswered);
    [[nodiscard]] static StatusMessage noSelection();
    [[nodiscard]] static StatusMessage commandFailed(const std::exception_ptr& error);
    /// Nothing when the text was typed.
    [[nodiscard]] static std::optional<StatusMessage> ofInsertion(const InsertionResult& result);
    [[nodiscard]] static StatusMessage learned(const QString& spelling);
};

} // namespace tolvane
