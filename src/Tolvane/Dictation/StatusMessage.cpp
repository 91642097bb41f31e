#include "Tolvane/Dictation/StatusMessage.h"

#include "Tolvane/State/AppState.h"
#include "TolvanePlatform/Base/Localized.h"

namespace tolvane {
namespace {

StatusMessage failure(const QString& code, const QString& message)
{
    return {TolvaneStatus::error(code, message), 4s};
}

} // namespace

StatusMessage StatusMessage::noMicrophone()
{
    return failure("NO MIC", localized("Tolvane has no microphone access. Open Settings → Keys and permissions."));
}

StatusMessage StatusMessage::microphoneFailed(const std::exception_ptr& error)
{
    return failure("MIC ERR", describe(error));
}

StatusMessage StatusMessage::noText(const QStringList& notes)
{
    return failure("NO TEXT", notes.isEmpty() ? localized("I couldn't make out any words.")
                                              : localized("No text came back: %1").arg(notes.last()));
}

StatusMessage StatusMessage::refused(const AccountError& refusal)
{
    return {TolvaneStatus::error("ACCOUNT", refusal.description()), 15s};
}

StatusMessage StatusMessage::keyringUnanswered(const Keyring::KeyringError& unanswered)
{
    return failure("KEYRING", AppState::keyringUnansweredText(unanswered));
}

StatusMessage StatusMessage::noSelection()
{
    return failure("SELECT", localized("Command Mode: select the text to change first."));
}

StatusMessage StatusMessage::commandFailed(const std::exception_ptr& error)
{
    if (const auto refusal = errorAs<AccountError>(error))
        return refused(*refusal);
    return failure("CMD ERR", localized("Command Mode: %1").arg(describe(error)));
}

std::optional<StatusMessage> StatusMessage::ofInsertion(const InsertionResult& result)
{
    if (result.method != InsertionMethod::clipboardOnly)
        return std::nullopt;
    const QString lead = result.reason == InsertionReason::secureInput
                             ? localized("Password field: Tolvane doesn't type into it.")
                             : localized("Couldn't type it in directly.");
    const QString message = localized("%1 The text is on the clipboard, press Ctrl+V.").arg(lead);
    return StatusMessage{TolvaneStatus::notice("COPIED", message), 3s, localized("Copied, press Ctrl+V")};
}

StatusMessage StatusMessage::learned(const QString& spelling)
{
    return {TolvaneStatus::notice("LEARNED", localized("learned: %1").arg(spelling)), 2.5s};
}

} // namespace tolvane
