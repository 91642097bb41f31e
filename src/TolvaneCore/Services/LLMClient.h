#pragma once

#include "TolvaneCore/History/TokenUsage.h"
#include "TolvaneCore/Services/LLMError.h"
#include "TolvanePlatform/Base/Time.h"

#include <optional>
#include <stop_token>

namespace tolvane {

struct LLMResponse {
    QString text;
    TokenUsage usage;
    /// The model that answered.
    QString model;
    /// In the service's own words.
    std::optional<QString> stopReason;

    /// Whether the token limit cut the answer off.
    [[nodiscard]] bool isTruncated() const { return stopReason == QStringLiteral("max_tokens"); }

    bool operator==(const LLMResponse&) const = default;
};

/// A language model. Several threads may use one at once.
class LLMClient {
public:
    virtual ~LLMClient() = default;

    /// `timeout` bounds the whole call. A truncated answer is returned, for the caller to judge.
    virtual LLMResponse complete(const QString& system, const QString& user, const QString& model, int maxTokens,
                                 Seconds timeout, const std::stop_token& stop) = 0;

    /// Opens the connection for a call that is about to follow. Returns at once and never fails.
    virtual void prewarm() {}
};

} // namespace tolvane
