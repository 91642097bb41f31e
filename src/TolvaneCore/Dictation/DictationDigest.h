#pragma once

#include "TolvaneCore/Diagnostics/DiagnosticsCode.h"
#include "TolvaneCore/Dictation/DigestPeriod.h"
#include "TolvaneCore/History/HistoryEntry.h"
#include "TolvaneCore/History/UsageTracker.h"
#include "TolvaneCore/Services/LLMClient.h"
#include "TolvaneCore/Settings/SpokenLanguages.h"
#include "TolvanePlatform/Base/Clock.h"

namespace tolvane {

class DictationDigestError : public CodedError {
public:
    [[nodiscard]] static DictationDigestError nothingToSummarize();

private:
    using CodedError::CodedError;
};

/// A summary of what the user dictated over a period.
namespace DictationDigest {

inline constexpr qsizetype maxCharacters = 40000;

/// A text about a period's dictations.
struct Excerpt {
    QString text;
    /// Set when older dictations had to be left out: the date of the oldest one that was not.
    std::optional<QDateTime> keptFrom;
};

/// Those inside the interval, oldest first, as all that follows expects them.
[[nodiscard]] std::vector<HistoryEntry> entries(std::vector<HistoryEntry> history, const DateInterval& interval);

/// One dated line for each of the newest entries that fit in `limit` characters, and for the last one in any case.
[[nodiscard]] Excerpt userMessage(const std::vector<HistoryEntry>& entries, qsizetype limit);
/// Asks for the summary in the language that was dictated.
[[nodiscard]] QString systemPrompt(const std::vector<HistoryEntry>& entries, const SpokenLanguages& languages);

/// Throws `DictationDigestError` without entries, and what the client throws. `usage` may be null.
[[nodiscard]] Excerpt summarize(const std::vector<HistoryEntry>& entries, LLMClient& llm, const QString& model,
                                UsageTracker* usage, const SpokenLanguages& languages, const std::stop_token& stop,
                                Clock& clock = Clock::system());

} // namespace DictationDigest

} // namespace tolvane
