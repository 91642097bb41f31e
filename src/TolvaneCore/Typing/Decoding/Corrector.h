#pragma once

#include "TolvaneCore/Typing/Decoding/Ranking.h"

namespace tolvane {

/// Decides whether one of the shipped words is sure enough to replace the typed one. In doubt, it is not.
/// It refers to its arguments, and so lives for one decoding.
class Corrector {
public:
    Corrector(const TypingEngine& engine, const TypedWord& typed, const TypingContext& context, const Ranking& shipped)
        : m_engine(engine), m_tuning(engine.tuning()), m_typed(typed), m_context(context), m_shipped(shipped)
    {}

    /// In lower case.
    [[nodiscard]] std::optional<QString> correction() const;

private:
    [[nodiscard]] const Scored* forRealWord() const;
    [[nodiscard]] const Scored* neighbour(float typedScore) const;
    [[nodiscard]] bool isRareLookalike(const QString& candidate) const;

    [[nodiscard]] const Scored* forUnknownWord() const;
    [[nodiscard]] const Scored* likeliestOtherWord() const;
    [[nodiscard]] bool isWithinReach(const Scored& pick) const;

    /// The spellings of the typed word with diacritics, the best first.
    [[nodiscard]] std::vector<const Scored*> diacriticForms() const;

    const TypingEngine& m_engine;
    const TypingTuning& m_tuning;
    const TypedWord& m_typed;
    const TypingContext& m_context;
    const Ranking& m_shipped;
};

} // namespace tolvane
