/*
 * Decodes the taps against one ranking of shipped words, which alone decides the correction, while
 * a copy with the user's own words added supplies the suggestions; an empty or overlong word
 * returns with its typed form only.
 */
#include "TolvaneCore/Typing/Decoding/SingleWord.h"

#include "TolvaneCore/Typing/Decoding/Corrector.h"

namespace tolvane {

TypingResult singleWord(const TypingEngine& engine, Taps taps, const TypingContext& context)
{
    constexpr qsizetype mostAlternates = 2;
    const TypedWord typed(taps, context);
    TypingResult result{.typed = typed.text};
    if (typed.text.isEmpty() || taps.size() > engine.tuning().longestWord)
        return result;

    const Ranker ranker(engine, typed, context);
    const Ranking shipped = ranker.shippedWords(taps);
    for (const Scored& entry : ranker.withPersonalWords(shipped)) {
        // From the ranking typed, a, b, c, d, the best is a and the alternates are b and c.
        if (entry.word == typed.lower)
            continue;
        if (!result.best)
            result.best = TypingEngine::cased(entry.word, typed.text);
        else if (result.alternates.size() < mostAlternates)
            result.alternates.append(TypingEngine::cased(entry.word, typed.text));
    }
    if (const auto word = Corrector(engine, typed, context, shipped).correction())
        result.correction = TypingEngine::cased(*word, typed.text);
    return result;
}

} // namespace tolvane
