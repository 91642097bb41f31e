#pragma once

#include "TolvaneCore/History/UsageTracker.h"
#include "TolvaneCore/Meetings/FinalTranscript.h"
#include "TolvaneCore/Notes/NoteStore.h"
#include "TolvaneCore/Services/LLMClient.h"

#include <functional>
#include <memory>

namespace tolvane {

/// Moves a stored note through the stages of its final transcript. Each change is made to the note as it is stored
/// at that moment, so whatever the user edits in between stays.
class NoteFinalizer {
public:
    using TemplateLookup = std::function<SummaryTemplate(const std::optional<QString>& id)>;

    struct Result {
        SavedNote note;
        /// A summary was attempted and none came of it.
        bool summaryFailed = false;
        bool saved = true;
        /// Absent for a cancellation too.
        std::optional<DiagnosticsCode> summaryFailureCode;
    };

    /// Without `llm`, notes keep the summary they have. `usage` may be null.
    NoteFinalizer(std::shared_ptr<LLMClient> llm, QString model, std::shared_ptr<UsageTracker> usage,
                  std::shared_ptr<NoteStore> store, TemplateLookup summaryTemplate);

    /// These do nothing to a note that is not stored.
    NoteUpdate wait(const QUuid& id, const std::optional<QString>& message = std::nullopt) const;
    NoteUpdate fail(const QUuid& id, const QString& message) const;
    /// Settles for the quick transcript, because the final one took too long.
    NoteUpdate giveUp(const QUuid& id) const;

    /// Stores the final transcript without its echo, if it is better than the quick one, and then a new summary.
    /// Never throws; a stop costs only the summary.
    [[nodiscard]] Result finalize(const SavedNote& note, const FinalTranscript& transcript,
                                  const std::stop_token& stop) const;

private:
    using Change = std::function<void(SavedNote&)>;

    [[nodiscard]] Result storeTranscript(SavedNote note, const Change& change) const;
    [[nodiscard]] Result summarize(Result stored, const Change& change, const std::stop_token& stop) const;
    [[nodiscard]] Result storeSummary(Result stored, const Change& change, const SavedNote& summarized) const;

    std::shared_ptr<LLMClient> m_llm;
    QString m_model;
    std::shared_ptr<UsageTracker> m_usage;
    std::shared_ptr<NoteStore> m_store;
    TemplateLookup m_template;
};

} // namespace tolvane
