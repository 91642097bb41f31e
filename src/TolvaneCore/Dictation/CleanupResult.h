#pragma once

#include "TolvaneCore/History/TokenUsage.h"
#include "TolvaneCore/Services/AccountError.h"
#include "TolvaneCore/Text/RawValue.h"
#include "TolvanePlatform/Base/Time.h"

#include <optional>

namespace tolvane {

/// How a text was cleaned. The history stores the raw values.
enum class CleanupPath {
    llm,           ///< The language model cleaned at least one piece.
    shortLocal,    ///< The language model was not asked.
    fallbackLocal, ///< It was asked, but none of its work could be used.
    empty,
};

constexpr auto enumCases(CleanupPath)
{
    using enum CleanupPath;
    return std::to_array<EnumCase<CleanupPath>>({
        {llm, "llm"},
        {shortLocal, "shortLocal"},
        {fallbackLocal, "fallbackLocal"},
        {empty, "empty"},
    });
}

struct CleanupResult {
    using Path = CleanupPath;

    QString text;
    Path path = Path::empty;
    /// These two are set whenever the language model was asked, and cover all pieces.
    std::optional<Seconds> llmSeconds;
    std::optional<TokenUsage> usage;
    /// The model that answered.
    std::optional<QString> model;
    /// Why the text is not wholly the model's work.
    std::optional<QString> failure;
    std::optional<AccountError> blocked;
    std::optional<DiagnosticsCode> failureCode;
};

} // namespace tolvane
