#pragma once

#include "TolvaneCore/Dictation/PersonalDictionary.h"
#include "TolvaneCore/Services/LLMClient.h"
#include "TolvaneCore/Settings/SpokenLanguages.h"

#include <memory>

namespace tolvane {

/// Rewrites a selected text as a dictated instruction asks. Several threads may use one at once.
class CommandProcessor {
public:
    struct Options {
        QString model;
        Seconds timeout = 0s;
        PersonalDictionary dictionary;
        SpokenLanguages languages;
        QString basePrompt;
    };

    struct Rewrite {
        QString text;
        /// As the model gave it, for its usage and its name.
        LLMResponse response;
    };

    CommandProcessor(std::shared_ptr<LLMClient> llm, Options options)
        : m_llm(std::move(llm)), m_options(std::move(options))
    {}

    /// Throws what the client throws. An empty or cut-off answer would destroy the selection, and is an `LLMError`.
    [[nodiscard]] Rewrite rewrite(const QString& selection, const QString& instruction,
                                  const std::stop_token& stop) const;

private:
    [[nodiscard]] QString promptFor(const QString& selection) const;

    std::shared_ptr<LLMClient> m_llm;
    Options m_options;
};

} // namespace tolvane
