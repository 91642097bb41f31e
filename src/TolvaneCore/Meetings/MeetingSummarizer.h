#pragma once

#include "TolvaneCore/History/UsageTracker.h"
#include "TolvaneCore/Notes/MeetingNotes.h"
#include "TolvaneCore/Notes/SummaryTemplate.h"
#include "TolvaneCore/Services/LLMClient.h"

/// Has the language model write a transcript's summary.
namespace tolvane::MeetingSummarizer {

[[nodiscard]] QString systemPrompt(const SummaryTemplate& summaryTemplate = SummaryTemplate::general(),
                                   SummaryLength length = SummaryLength::short_);

/// The transcript, after a word on who its speakers are.
[[nodiscard]] QString transcriptMessage(const MeetingNotes& notes);
/// Empty for no language.
[[nodiscard]] QString languageRule(const std::optional<QString>& code);
[[nodiscard]] QString userMessage(const MeetingNotes& notes);

/// One request. The answer comes back as it is, even a truncated one, and so do the client's errors.
[[nodiscard]] LLMResponse summarize(const MeetingNotes& notes, const SummaryTemplate& summaryTemplate,
                                    SummaryLength length, LLMClient& llm, const QString& model,
                                    const std::stop_token& stop);

/// Puts the summary into `notes`, or else the reason why there is none, whose code it then returns. Never throws.
/// Without `llm`, or when nothing was said, it does nothing. `usage` may be null.
std::optional<DiagnosticsCode> attachSummary(MeetingNotes& notes, const SummaryTemplate& summaryTemplate,
                                             SummaryLength length, LLMClient* llm, const QString& model,
                                             UsageTracker* usage, const std::stop_token& stop);

/// Whether `attachSummary` wrote a reason in place of this summary.
[[nodiscard]] bool isFailedSummary(const std::optional<QString>& summary);

} // namespace tolvane::MeetingSummarizer
