/*
 * Prices the words that the taps may mean as sums of natural logarithms and sorts them. Each
 * language's lexicon is searched with the taps in lookup form, and a result's touch, frequency,
 * language and pair scores are added up. The user's own words join a copy of that ranking later,
 * so a caller can keep the shipped words apart. Both kinds enter through one function that holds a
 * word only once.
 */
#include "TolvaneCore/Typing/Decoding/Ranking.h"

#include "TolvaneCore/Text/Characters.h"
#include "TolvaneCore/Typing/Words/Spelling.h"

#include <cmath>

namespace tolvane {
namespace {

/// The margins were tuned with this rounding.
constexpr float ln10 = 2.3026F;

float languageScore(float prior)
{
    constexpr float weight = 1.2F;
    // A prior of 0 would give minus infinity. With this floor it costs 1.2 * ln(0.001), about
    // -8.3.
    constexpr float leastPrior = 0.001F;
    return weight * std::log(std::fmax(prior, leastPrior));
}

void add(Scored scored, Ranking& ranking)
{
    // On a tie the entry found first stays. A better one replaces the whole entry, its edits and
    // touch included.
    const auto known = std::ranges::find(ranking, scored.word, &Scored::word);
    if (known == ranking.end())
        ranking.push_back(std::move(scored));
    else if (scored.score > known->score)
        *known = std::move(scored);
}

Ranking sorted(Ranking ranking)
{
    std::ranges::stable_sort(ranking, std::greater{}, &Scored::score);
    return ranking;
}

std::vector<Tap> inLookupForm(Taps taps)
{
    std::vector<Tap> lowered;
    for (const Tap& tap : taps)
        lowered.push_back({Text::prefix(Spelling::lookupForm(tap.letter), 1), tap.x, tap.y});
    return lowered;
}

} // namespace

Ranking Ranker::shippedWords(Taps taps) const
{
    const std::vector<Tap> searchTaps = inLookupForm(taps);
    const float romanian = m_context.language.romanian();
    Ranking ranking;
    addCandidates(searchTaps, m_engine.shipped().romanian, romanian, ranking);
    addCandidates(searchTaps, m_engine.shipped().english, 1 - romanian, ranking);
    return sorted(std::move(ranking));
}

Ranking Ranker::withPersonalWords(Ranking ranking) const
{
    for (const auto& [word, edits] : m_context.personal.near(m_typed.lower)) {
        // By default this is 0.8 * (5 - 9) * 2.3026, about -7.4. Neither touch nor language adds
        // to it.
        float score = frequencyScore(m_tuning.personalZipf);
        if (edits > 0)
            score += m_tuning.search.extraLetter;
        if (m_typed.previous)
            score += pairScore(std::nullopt) + m_context.pairs.boost(*m_typed.previous, word);
        add({word, score, edits}, ranking);
    }
    return sorted(std::move(ranking));
}

float Ranker::unknownWordScore() const
{
    const float romanian = m_context.language.romanian();
    const float score = frequencyScore(m_tuning.typedUnknownZipf) + languageScore(std::max(romanian, 1 - romanian));
    return m_typed.previous ? score + pairScore(std::nullopt) : score;
}

void Ranker::addCandidates(Taps taps, const LanguageTables& language, float prior, Ranking& ranking) const
{
    constexpr Zipf unreadableZipf = 100;
    auto candidates = CandidateSearch::run(taps, language.lexicon, m_engine.geometry(), m_tuning.search);
    candidates.resize(std::min(candidates.size(), m_tuning.candidates));
    for (const auto& [word, touch, edits] : candidates) {
        const float hundredths = language.lexicon.zipf(word).value_or(unreadableZipf);
        float score = touch + frequencyScore(hundredths / 100) + languageScore(prior);
        if (const auto& previous = m_typed.previous)
            score += pairScore(language.bigrams.score(*previous, word)) + m_context.pairs.boost(*previous, word);
        add({word, score, edits, touch}, ranking);
    }
}

float Ranker::frequencyScore(float zipf) const
{
    // On the Zipf scale 9 stands for a billion in a billion words, so subtracting it leaves the
    // base-10 logarithm of a probability.
    constexpr float zipfOfEveryWord = 9;
    return m_tuning.frequencyWeight * (zipf - zipfOfEveryWord) * ln10;
}

float Ranker::pairScore(std::optional<float> shippedScore) const
{
    // By default a pair without a score costs 1 * -3.5 * 2.3026, about -8.1.
    return m_tuning.pairWeight * shippedScore.value_or(m_tuning.unknownPairFloor) * ln10;
}

} // namespace tolvane
