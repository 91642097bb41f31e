/*
 * Turns the taps of a word into a typed form, suggestions and a correction, and answers lookups in
 * the shipped tables of both languages. Decoding reads the taps as one word first, and as several
 * only if that finds no other word or one at least two letters away. The letter odds for a prefix
 * and for a run of taps both come from the same continuations, scaled by their total.
 */
#include "TolvaneCore/Typing/Decoding/TypingEngine.h"

#include "TolvaneCore/Text/Characters.h"
#include "TolvaneCore/Text/Letters.h"
#include "TolvaneCore/Text/Unicode.h"
#include "TolvaneCore/Typing/Decoding/Continuations.h"
#include "TolvaneCore/Typing/Decoding/RunTogetherWords.h"
#include "TolvaneCore/Typing/Decoding/SingleWord.h"
#include "TolvaneCore/Typing/Keys/KeyResolver.h"
#include "TolvaneCore/Typing/Words/Spelling.h"

#include <cmath>
#include <numeric>

namespace tolvane {

TypingEngine::TypingEngine(Language romanian, Language english, KeyGeometry geometry, Tuning tuning)
    : m_shipped{std::move(romanian), std::move(english)}, m_geometry(std::move(geometry)), m_tuning(std::move(tuning))
{}

TypingResult TypingEngine::result(Taps taps, const TypingContext& context) const
{
    TypingResult decoded = singleWord(*this, taps, context);
    const std::optional<QString>& target = decoded.correction ? decoded.correction : decoded.best;
    // "teh" and "the" are one swap apart, so that reading stands. Without a target, or with a
    // distant one, a split may replace the correction, while the suggestions stay.
    if (target && changedLetters(decoded.typed.toLower(), target->toLower()) < 2)
        return decoded;
    if (const auto words = splitRunTogetherWords(*this, taps, context))
        decoded.correction = cased(*words, decoded.typed);
    return decoded;
}

TypingEngine::Frequencies TypingEngine::zipf(const QString& word) const
{
    const QString canonical = Letters::canonical(word);
    return {m_shipped.romanian.lexicon.zipf(canonical), m_shipped.english.lexicon.zipf(canonical)};
}

bool TypingEngine::treatsAsWord(const QString& word, const TypingContext& context) const
{
    const Frequencies found = zipf(word);
    if (!found.ro && !found.en)
        return false;
    const float logOdds = context.language.logOdds;
    if (std::abs(logOdds) < m_tuning.firmLanguage)
        return true;
    // Positive odds lean to Romanian. By default, at odds of 3.2 a word found only in English
    // counts with 450 hundredths but not with 380.
    const bool isAtHome = logOdds > 0 ? found.ro.has_value() : found.en.has_value();
    return isAtHome || found.highest() >= m_tuning.rareForeignZipf;
}

QStringList TypingEngine::predictions(const QString& previous, LanguageGuess language) const
{
    constexpr qsizetype offered = 2;
    const bool romanianFirst = language.logOdds >= 0;
    const QString key = Spelling::lookupForm(previous);
    QStringList words = (romanianFirst ? m_shipped.romanian : m_shipped.english).bigrams.next(key);
    // The other language is asked only if the first has nothing, so the two are never mixed. Odds
    // of exactly 0 put Romanian first.
    if (words.isEmpty())
        words = (romanianFirst ? m_shipped.english : m_shipped.romanian).bigrams.next(key);
    return words.mid(0, offered);
}

std::map<char16_t, float> TypingEngine::nextLetters(const QString& prefix) const
{
    Continuations following = Continuations::of(prefix, m_shipped);
    const float total = following.letterTotal();
    // This also keeps the division below from dividing by zero.
    if (!(total > 0))
        return {};
    for (auto& [unit, usage] : following.letters)
        usage /= total;
    return std::move(following.letters);
}

std::map<QString, float> TypingEngine::likelyLetters(Taps taps) const
{
    std::map<QString, float> odds;
    if (taps.size() > m_tuning.longestWord || std::ranges::none_of(taps, &Tap::hasPosition) || anyChosen(taps))
        return odds;
    const Continuations following = Continuations::of(typedText(taps), m_shipped);
    const float total = following.letterTotal();
    for (const auto& [unit, usage] : following.letters) {
        // Letters that share a key add up their odds. Half of a surrogate pair is no letter by
        // itself and is left out.
        if (total > 0 && !QChar::isSurrogate(unit))
            odds[Letters::key(QStringView(&unit, 1))] += usage / total;
    }
    if (following.ending > 0)
        odds[KeyResolver::wordEnd] = following.ending / (following.ending + total);
    return odds;
}

QString TypingEngine::cased(const QString& word, const QString& model)
{
    return Text::isUppercase(model) ? Text::capitalizingFirst(word) : word;
}

qsizetype TypingEngine::changedLetters(const QString& from, const QString& to)
{
    const QString foldedFrom = Text::composed(Letters::fold(from));
    const QString foldedTo = Text::composed(Letters::fold(to));
    const auto source = Text::characters(foldedFrom);
    const auto target = Text::characters(foldedTo);

    // The last three rows of the table of distances between the texts' beginnings.
    std::vector<qsizetype> twoAbove(target.size() + 1);
    std::vector<qsizetype> above = twoAbove;
    std::vector<qsizetype> row = twoAbove;
    // The first row is the cost of adding letters to an empty text, and is the answer itself if
    // `from` is empty.
    std::iota(row.begin(), row.end(), 0);
    for (std::size_t i = 1; i <= source.size(); ++i) {
        // After both swaps `above` holds the row just finished and `twoAbove` the one before it,
        // while `row` holds the oldest, which is overwritten.
        twoAbove.swap(above);
        above.swap(row);
        row[0] = above[0] + 1;
        for (std::size_t j = 1; j <= target.size(); ++j) {
            row[j] = std::min({above[j] + 1, row[j - 1] + 1, above[j - 1] + (source[i - 1] == target[j - 1] ? 0 : 1)});
            // A swap of neighbours costs 1 instead of the 2 of changing both letters. It reaches
            // back two rows, hence the check of `i`.
            if (i > 1 && j > 1 && source[i - 1] == target[j - 2] && source[i - 2] == target[j - 1])
                row[j] = std::min(row[j], twoAbove[j - 2] + 1);
        }
    }
    return row.back();
}

} // namespace tolvane
