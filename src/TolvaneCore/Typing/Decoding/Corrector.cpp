/*
 * Decides whether a typed word is replaced, and by what. A word the engine accepts can give way to
 * a diacritic form of itself or to a neighbour that suits the previous word; an unknown one, to
 * the likeliest other word within reach. The choice must lead by a margin, and a null pointer
 * means that the typed word stays. The first fitting entry of m_shipped is taken as the best, so
 * the code counts on its order.
 */
#include "TolvaneCore/Typing/Decoding/Corrector.h"

#include "TolvaneCore/Text/Characters.h"
#include "TolvaneCore/Text/Letters.h"

namespace tolvane {
namespace {

const Scored* firstOf(const Ranking& ranking, const auto& fits)
{
    const auto found = std::ranges::find_if(ranking, fits);
    return found == ranking.end() ? nullptr : &*found;
}

bool hasVowel(const QString& text)
{
    const QString folded = Letters::fold(text);
    return std::ranges::any_of(Text::characters(folded), [](QStringView character) {
        return character.size() == 1 && QStringView(u"aeiou").contains(character.front());
    });
}

} // namespace

std::optional<QString> Corrector::correction() const
{
    if (!m_typed.isPlain)
        return std::nullopt;
    const Scored* chosen = m_engine.treatsAsWord(m_typed.lower, m_context) ? forRealWord() : forUnknownWord();
    return chosen ? std::optional(chosen->word) : std::nullopt;
}

const Scored* Corrector::forRealWord() const
{
    // Any replacement is measured against this score, so a typed word that is not in the ranking
    // stays as it is.
    const Scored* typed = firstOf(m_shipped, [this](const Scored& entry) { return entry.word == m_typed.lower; });
    if (!typed)
        return nullptr;
    const auto forms = diacriticForms();
    if (!forms.empty() && !isRareLookalike(forms[0]->word) &&
        forms[0]->score - typed->score >= m_tuning.diacriticMargin)
        return forms[0];
    return m_typed.capitalised ? nullptr : neighbour(typed->score);
}

/// A word one key away that fits after the previous word, where the typed one does not.
const Scored* Corrector::neighbour(float typedScore) const
{
    // This dereferences previous, so it may run only once the check below has found one; the ||
    // sees to that order.
    const auto fitsHere = [this](const QString& word) { return m_engine.shipped().follows(*m_typed.previous, word); };
    if (!m_typed.previous || fitsHere(m_typed.lower))
        return nullptr;
    const Scored* found = firstOf(m_shipped, [&](const Scored& entry) {
        return entry.edits == 0 && TypingEngine::changedLetters(m_typed.lower, entry.word) == 1 && fitsHere(entry.word);
    });
    // Only the first word that fits is weighed. If its lead is too small, no later one is tried.
    return found && found->score - typedScore >= m_tuning.neighbourMargin ? found : nullptr;
}

/// A common word of one language is not replaced by a rare word of the other.
bool Corrector::isRareLookalike(const QString& candidate) const
{
    // A word without a zipf in a language is neither common nor rare there, so a form that the
    // other language lacks is not held back.
    const auto isCommon = [this](std::optional<Zipf> zipf) { return zipf && *zipf >= m_tuning.homeZipf; };
    const auto isRare = [this](std::optional<Zipf> zipf) { return zipf && *zipf < m_tuning.foreignFormZipf; };
    const auto typed = m_engine.zipf(m_typed.lower);
    const auto form = m_engine.zipf(candidate);
    return (isCommon(typed.en) && isRare(form.ro)) || (isCommon(typed.ro) && isRare(form.en));
}

const Scored* Corrector::forUnknownWord() const
{
    const bool looksLikeAName = m_typed.capitalised && !m_context.atSentenceStart;
    const Scored* pick = looksLikeAName ? nullptr : likeliestOtherWord();
    if (!pick || !isWithinReach(*pick))
        return nullptr;
    const float lead = pick->score - Ranker(m_engine, m_typed, m_context).unknownWordScore();
    return lead >= (m_typed.capitalised ? m_tuning.capitalMargin : m_tuning.margin) ? pick : nullptr;
}

const Scored* Corrector::likeliestOtherWord() const
{
    const auto forms = diacriticForms();
    if (forms.empty())
        return firstOf(m_shipped, [this](const Scored& entry) { return entry.word != m_typed.lower; });
    // Forms that score too closely leave the choice open, and then no other word is tried either.
    // If formCloseness were 1, scores of -4 and -4.5 would give null.
    return forms.size() == 1 || forms[0]->score - forms[1]->score >= m_tuning.formCloseness ? forms[0] : nullptr;
}

bool Corrector::isWithinReach(const Scored& pick) const
{
    constexpr int mostEdits = 2;
    if (Text::count(pick.word) < 2 || pick.edits > mostEdits)
        return false;

    const qsizetype length = Text::count(m_typed.lower);
    const bool isShorthand = length <= m_tuning.shorthand && !hasVowel(m_typed.lower);
    // A short word without a vowel is left alone unless the pick has one and fits the taps well
    // without any edit, as when "sm" was meant as "am".
    const bool isSlipOffAVowel = pick.edits == 0 && pick.touch >= m_tuning.slipTouch && hasVowel(pick.word);
    if (isShorthand && !isSlipOffAVowel)
        return false;

    const bool mayChangeMuch = length > m_tuning.shortWord && !m_typed.capitalised;
    return mayChangeMuch || TypingEngine::changedLetters(m_typed.lower, pick.word) < 2;
}

std::vector<const Scored*> Corrector::diacriticForms() const
{
    std::vector<const Scored*> forms;
    for (const Scored& entry : m_shipped) {
        // Folding leaves no ă, â, î, ș or ț, so a typed word that has one of them finds no forms.
        // The ranking's order is kept, which makes forms[0] the best placed.
        if (entry.word != m_typed.lower && Letters::fold(entry.word) == m_typed.lower)
            forms.push_back(&entry);
    }
    return forms;
}

} // namespace tolvane
