#pragma once

#include "support/StandIns/HttpStandIn.h"
#include "support/StandIns/Shared.h"

#include <functional>

namespace tolvane {

/// Until told otherwise, it answers with what stands between the <transcript> tags, or with the whole message.
class AnthropicStandIn final : public HttpStandIn {
public:
    struct Prompt {
        QString system;
        QString user;
        QString model;
        int maxTokens = 0;
    };
    using Writer = std::function<QString(const Prompt&)>;

    static constexpr const char* key = "anthropic-test-key";

    AnthropicStandIn();
    ~AnthropicStandIn() override { stop(); }

    /// A whole answer, for scripts. It counts 10 input, 5 output and 1000 cached tokens.
    [[nodiscard]] static Reply message(const QString& text, const QString& stopReason = "end_turn");

    void setAnswer(const QString& text);
    void answerWith(Writer writer) { m_writer.set(std::move(writer)); }

    /// What it was asked, oldest first.
    [[nodiscard]] std::vector<Prompt> prompts() const;

private:
    Reply answer(const Received& request) override;

    Shared<Writer> m_writer;
};

} // namespace tolvane
