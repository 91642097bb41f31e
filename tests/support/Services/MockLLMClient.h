#pragma once

#include "TolvaneCore/Services/LLMClient.h"
#include "TolvanePlatform/Base/Clock.h"

#include <variant>

namespace tolvane {

/// A language model with a scripted answer. Each costs 10 input, 5 output and 1000 cached tokens.
class MockLLMClient : public LLMClient {
public:
    struct Fixed {
        QString text;
    };
    struct Truncated {
        QString text;
    };
    struct Fail {
        LLMError error;
    };
    /// Answers late, or times out if the call allows less.
    struct Delay {
        Seconds delay;
        QString text;
    };
    /// Fails with status 500 when the user message holds `part`, and echoes otherwise.
    struct FailIfContains {
        QString part;
    };
    struct EchoAfter {
        Seconds delay;
    };
    struct Echo {};
    using Behavior = std::variant<Fixed, Truncated, Fail, Delay, FailIfContains, EchoAfter, Echo>;

    explicit MockLLMClient(Behavior behavior, Clock& clock = Clock::system())
        : m_behavior(std::move(behavior)), m_clock(clock)
    {}

    /// What stands between the last <transcript> tag and its end tag; the whole message when it has none.
    [[nodiscard]] static QString echo(const QString& user);

    LLMResponse complete(const QString& system, const QString& user, const QString& model, int maxTokens,
                         Seconds timeout, const std::stop_token& stop) override;

private:
    Behavior m_behavior;
    Clock& m_clock;
};

} // namespace tolvane
