/*
 * Looks for the best way to cut a run of taps into words, dropping one tap at each cut as a missed
 * space. Each cut reads the left side as one word, then tries the rest as one word and, if that is
 * not common enough, as a further run to cut. The left word becomes the context of the rest.
 * Answers for whole stretches and for single words are remembered in two maps that live as long as
 * the splitter.
 */
#include "TolvaneCore/Typing/Decoding/RunTogetherWords.h"

#include "TolvaneCore/Text/Characters.h"
#include "TolvaneCore/Text/Letters.h"
#include "TolvaneCore/Text/Unicode.h"
#include "TolvaneCore/Typing/Decoding/SingleWord.h"
#include "TolvaneCore/Typing/Decoding/TypedWord.h"
#include "TolvaneCore/Typing/Words/Spelling.h"

#include <tuple>

namespace tolvane {
namespace {

// Five taps are thus the fewest that can split: two, the missed space and two more.
constexpr std::size_t shortestSide = 2;

/// Many ways of cutting the beginning lead to the same rest after the same word. Without remembering the answers,
/// the work would grow exponentially with the number of taps.
class Splitter {
public:
    explicit Splitter(const TypingEngine& engine) : m_engine(engine), m_tuning(engine.tuning()) {}

    std::optional<QString> split(Taps taps, const TypingContext& context)
    {
        return remembered(m_splits, taps, context, [&] { return bestSplit(taps, context); });
    }

private:
    /// A stretch of the taps and the word before it. Nothing else in its context varies within one decoding.
    using Question = std::tuple<const Tap*, std::size_t, std::optional<QString>>;

    struct Split {
        QString text;
        /// How common its words are, in hundredths of Zipf.
        int value = 0;
    };

    // The key holds the address of the first tap, so the taps must outlive the map. The work may
    // itself add answers to the same map, but only for shorter stretches, so it never waits for
    // its own answer.
    template <class Answer>
    static Answer remembered(std::map<Question, Answer>& answers, Taps taps, const TypingContext& context,
                             const auto& work)
    {
        const Question question{taps.data(), taps.size(), context.previous};
        const auto known = answers.find(question);
        return known != answers.end() ? known->second : answers.emplace(question, work()).first->second;
    }

    std::optional<QString> bestSplit(Taps taps, const TypingContext& context)
    {
        const TypedWord typed(taps, context);
        const auto letters = Text::characters(typed.lower);
        // The index of a letter also serves as the index of its tap, so the two must match one to
        // one.
        if (letters.size() != taps.size() || !maySplit(taps, typed, context))
            return std::nullopt;

        std::optional<Split> best;
        for (std::size_t space = shortestSide; space + shortestSide < letters.size(); ++space) {
            const QStringView leftLetters(letters.front().begin(), letters[space].begin());
            // Both lookups are cheap and come before the decoding of the sides, which is not.
            if (m_tuning.overSpaceBar.contains(letters[space].toString()) &&
                m_engine.shipped().holds(leftLetters, m_tuning.splitZipf))
                trySpaceAt(space, taps, typed.capitalised, context, best);
        }
        return best ? std::optional(best->text) : std::nullopt;
    }

    bool maySplit(Taps taps, const TypedWord& typed, const TypingContext& context) const
    {
        // A capital is accepted only at the start of a sentence, and a run that is itself a
        // shipped word stays whole.
        return taps.size() > 2 * shortestSide && taps.size() <= m_tuning.longestWord && typed.isPlain &&
               (!typed.capitalised || context.atSentenceStart) && !m_engine.shipped().holds(typed.lower);
    }

    // The context is a copy because the left word replaces the previous one in it, and the next
    // cut must start from the original.
    void trySpaceAt(std::size_t space, Taps taps, bool capitalised, TypingContext context, std::optional<Split>& best)
    {
        // Only a higher value wins, so of equal splits the one with the earliest space stays.
        const auto beatsBest = [&](std::optional<int> value) { return value && (!best || *value > best->value); };
        const QString left = wordOrItsForm(taps.first(space), context);
        context.previous = Spelling::lookupForm(left);
        context.atSentenceStart = false;
        const Taps rest = taps.subspan(space + 1);
        const QString right = wordOrItsForm(rest, context);

        if (const auto value = sides(left, right, capitalised); beatsBest(value)) {
            best = Split{left + u' ' + right, *value};
            return;
        }
        // A split into three words or more is valued by its left word alone. A left word of 500
        // does not displace a pair worth 400 + 450.
        const auto value = commonness(left);
        if (commonness(right) || !beatsBest(value))
            return;
        const auto further = split(rest, context);
        // After a capital, the left word and the first word of the rest must be a known pair, as
        // in a split in two.
        if (further && (!capitalised || known(left, further->section(u' ', 0, 0))))
            best = Split{left + u' ' + *further, *value};
    }

    /// A side of a split may gain its diacritics, but is not corrected otherwise.
    QString wordOrItsForm(Taps taps, const TypingContext& context)
    {
        return remembered(m_words, taps, context, [&] {
            const auto bare = [](const QString& word) { return Letters::fold(word.toLower()); };
            const TypingResult result = singleWord(m_engine, taps, context);
            const QString word = result.correction.value_or(result.typed);
            // The correction counts only if both are equal without case and diacritics: "si" may
            // become "și", but "sj" may not become "si".
            return Text::equal(bare(word), bare(result.typed)) ? word : result.typed;
        });
    }

    std::optional<int> sides(const QString& left, const QString& right, bool capitalised) const
    {
        const qsizetype leftLength = Text::count(left);
        const qsizetype rightLength = Text::count(right);
        // By default sides of 2 and 4 characters need a known pair, while 2 and 5 do not.
        const bool couldBeChance = std::min(leftLength, rightLength) <= qsizetype{shortestSide} &&
                                   std::max(leftLength, rightLength) < m_tuning.splitLongSide;
        if ((capitalised || couldBeChance) && !known(left, right))
            return std::nullopt;

        const auto first = m_engine.zipf(left.toLower());
        const auto second = m_engine.zipf(right.toLower());
        const auto inOneLanguage = std::max(sumFrom(m_tuning.splitZipf, first.ro, second.ro),
                                            sumFrom(m_tuning.splitZipf, first.en, second.en));
        // With 400 and 380 in Romanian and 360 and 500 in English, the sums are 780 and 860, and
        // 860 is returned. An empty sum compares below any other, and the stricter mixed limit
        // applies only if both are empty.
        return inOneLanguage ? inOneLanguage : sumFrom(m_tuning.mixedSplitZipf, first.highest(), second.highest());
    }

    static std::optional<int> sumFrom(Zipf least, std::optional<Zipf> first, std::optional<Zipf> second)
    {
        return first && second && std::min(*first, *second) >= least ? std::optional(*first + *second) : std::nullopt;
    }

    std::optional<int> commonness(const QString& word) const
    {
        const int zipf = m_engine.zipf(word.toLower()).highest();
        return zipf >= m_tuning.splitZipf ? std::optional(zipf) : std::nullopt;
    }

    bool known(const QString& first, const QString& second) const
    {
        return m_engine.shipped().follows(Spelling::lookupForm(first), Spelling::lookupForm(second));
    }

    const TypingEngine& m_engine;
    const TypingTuning& m_tuning;
    // Failures are remembered too, as empty answers.
    std::map<Question, std::optional<QString>> m_splits;
    std::map<Question, QString> m_words;
};

} // namespace

std::optional<QString> splitRunTogetherWords(const TypingEngine& engine, Taps taps, const TypingContext& context)
{
    // A new splitter for each call keeps the answers from outliving the taps and the context they
    // depend on.
    return Splitter(engine).split(taps, context);
}

} // namespace tolvane
