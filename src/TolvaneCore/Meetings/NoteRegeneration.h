#pragma once

#include "TolvaneCore/History/UsageTracker.h"
#include "TolvaneCore/Notes/SavedNote.h"
#include "TolvaneCore/Services/LLMClient.h"

/// Writes a saved note's summary again.
namespace tolvane::NoteRegeneration {

/// Whether anything was said in it.
[[nodiscard]] bool canRegenerate(const SavedNote& note);

/// `note` with a new summary and its tasks, for `NoteStore::applyRegenerated`; nothing is stored here.
/// Throws the client's errors, and an `LLMError` for an answer that was cut off. `usage` may be null.
[[nodiscard]] SavedNote regenerate(SavedNote note, const SummaryTemplate& summaryTemplate, SummaryLength length,
                                   LLMClient& llm, const QString& model, UsageTracker* usage,
                                   const std::stop_token& stop);

} // namespace tolvane::NoteRegeneration
