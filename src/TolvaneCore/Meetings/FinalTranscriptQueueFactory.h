#pragma once

#include "TolvaneCore/Meetings/FinalTranscriptInputs.h"
#include "TolvaneCore/Meetings/FinalTranscriptionQueue.h"
#include "TolvaneCore/Settings/APIKeyStore.h"

namespace tolvane::FinalTranscriptQueueFactory {

struct Parts {
    /// Holds one folder for each meeting.
    QString root;
    std::shared_ptr<NoteStore> store;
    std::shared_ptr<const FinalTranscriptInputs> inputs;
    std::shared_ptr<const APIKeyStore> keys;
    /// May be null.
    std::shared_ptr<UsageTracker> usage;
    /// Called on any thread, as is `onChange`.
    NoteFinalizer::TemplateLookup summaryTemplate;
    /// Null to leave the echo in.
    std::shared_ptr<EchoCancelling> echoCanceller;
    std::function<void(const QUuid&)> onChange;
};

/// A queue over the real services. Keys, account and dictionary are read anew for every request, so a sign-in takes
/// effect with the next run. Only the summary's model is fixed here.
[[nodiscard]] std::shared_ptr<FinalTranscriptionQueue> make(Parts parts, Clock& clock = Clock::system());

} // namespace tolvane::FinalTranscriptQueueFactory
