#pragma once

#include "TolvaneCore/Typing/Decoding/TypedWord.h"
#include "TolvaneCore/Typing/Decoding/TypingEngine.h"

namespace tolvane {

struct Scored {
    QString word;
    /// The natural logarithm of how likely it is, by touch, frequency, language and the previous word.
    float score = 0;
    int edits = 0;
    float touch = 0;
};

/// Each word once with its best score, the highest first. Equals stay in the order in which they were found.
using Ranking = std::vector<Scored>;

/// Scores what one typed word may mean. It refers to its arguments, and so lives for one decoding.
class Ranker {
public:
    Ranker(const TypingEngine& engine, const TypedWord& typed, const TypingContext& context)
        : m_engine(engine), m_tuning(engine.tuning()), m_typed(typed), m_context(context)
    {}

    [[nodiscard]] Ranking shippedWords(Taps taps) const;
    [[nodiscard]] Ranking withPersonalWords(Ranking ranking) const;

    /// The typed form priced as a rare word of the likelier language, tapped perfectly.
    [[nodiscard]] float unknownWordScore() const;

private:
    void addCandidates(Taps taps, const LanguageTables& language, float prior, Ranking& ranking) const;
    [[nodiscard]] float frequencyScore(float zipf) const;
    [[nodiscard]] float pairScore(std::optional<float> shippedScore) const;

    const TypingEngine& m_engine;
    const TypingTuning& m_tuning;
    const TypedWord& m_typed;
    const TypingContext& m_context;
};

} // namespace tolvane
