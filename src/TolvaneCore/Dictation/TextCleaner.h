#pragma once

#include "TolvaneCore/Dictation/CleanupResult.h"
#include "TolvaneCore/Dictation/PersonalDictionary.h"
#include "TolvaneCore/Dictation/Snippets.h"
#include "TolvaneCore/Services/LLMClient.h"
#include "TolvaneCore/Settings/DictationStyle.h"
#include "TolvaneCore/Settings/SpokenLanguages.h"
#include "TolvanePlatform/Base/Clock.h"

#include <memory>

namespace tolvane {

/// Turns a raw transcript into the text that is typed. A short take gets the local rules alone. A longer one goes to
/// the language model in pieces, side by side, and a piece that the model fails on gets the local rules instead.
/// Several threads may use one at once.
class TextCleaner {
public:
    struct Options {
        QString model;
        /// For a short piece; a longer one gets more.
        Seconds timeout = 0s;
        /// A take of at most this many words skips the language model.
        qint64 skipThreshold = 0;
        PersonalDictionary dictionary;
        SnippetEngine snippets = SnippetEngine();
        SpokenLanguages languages;
        /// The prompts for those who speak Romanian, and for those who do not.
        QString basePrompt;
        QString neutralPrompt;
    };

    TextCleaner(std::shared_ptr<LLMClient> llm, Options options, Clock& clock = Clock::system());

    [[nodiscard]] const QString& model() const { return m_options.model; }
    [[nodiscard]] const QString& systemPrompt() const { return m_systemPrompt; }
    void prewarm() const { m_llm->prewarm(); }

    /// Always gives a text, unless it is stopped.
    [[nodiscard]] CleanupResult clean(const QString& transcript, DictationStyle style,
                                      const std::stop_token& stop) const;

    /// Why `output` cannot be a cleaned `input`, if it cannot.
    [[nodiscard]] static std::optional<QString> sanityProblem(const QString& input, const QString& output);

private:
    struct Piece {
        QString input;
        std::optional<LLMResponse> response;
        /// Set when the response, if there is one, cannot be used.
        std::optional<QString> failure;
        std::exception_ptr error;
    };

    [[nodiscard]] std::vector<Piece> cleanPieces(const QString& text, DictationStyle style,
                                                 const std::stop_token& stop) const;
    [[nodiscard]] Piece cleanPiece(const QString& input, DictationStyle style, const std::stop_token& stop) const;
    [[nodiscard]] LLMResponse ask(const QString& input, DictationStyle style, const std::stop_token& stop) const;
    /// Everything about the pieces but their text.
    [[nodiscard]] static CleanupResult tally(const std::vector<Piece>& pieces);
    [[nodiscard]] QString join(const std::vector<Piece>& pieces, DictationStyle style) const;
    [[nodiscard]] QString cleanLocally(const QString& text, const SnippetEngine::Protected& guarded,
                                       DictationStyle style) const;
    [[nodiscard]] QString postProcess(const QString& text, DictationStyle style) const;

    std::shared_ptr<LLMClient> m_llm;
    Options m_options;
    QString m_systemPrompt;
    Clock& m_clock;
};

} // namespace tolvane
