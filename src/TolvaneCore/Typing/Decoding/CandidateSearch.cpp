#include "TolvaneCore/Typing/Decoding/CandidateSearch.h"

#include "TolvaneCore/Text/Letters.h"
#include "TolvaneCore/Text/Unicode.h"

#include <QHash>

#include <cmath>
#include <limits>

namespace tolvane::CandidateSearch {
namespace {

using Trail = std::int32_t;
constexpr Trail emptyTrail = -1;

/// One letter of a path. Paths share their beginnings, so no text is built until the search is over.
struct Step {
    Trail before;
    char16_t unit;
};

struct State {
    Lexicon::Node node;
    float score;
    int edits;
    Trail trail;
};

using Layer = std::vector<State>;

/// The best few of the states that arrive at one tap; the earlier of two equals wins.
class Beam {
public:
    explicit Beam(std::size_t width) : m_width(width) {}

    /// False once enough better states have arrived, which is the fate of most.
    bool admits(float score) const { return score > m_worstKept; }

    void add(const State& state)
    {
        m_states.push_back(state);
        if (m_states.size() > 2 * m_width)
            narrow();
    }

    /// In order of arrival when all of them fit, and else the best first.
    Layer take()
    {
        if (m_states.size() > m_width)
            narrow();
        return std::move(m_states);
    }

private:
    void narrow()
    {
        std::ranges::stable_sort(m_states, std::greater{}, &State::score);
        m_states.resize(m_width);
        if (!m_states.empty())
            m_worstKept = m_states.back().score;
    }

    std::size_t m_width;
    Layer m_states;
    float m_worstKept = -std::numeric_limits<float>::infinity();
};

bool ranksBefore(const Candidate& left, const Candidate& right)
{
    if (left.touch != right.touch)
        return left.touch > right.touch;
    // UTF-8 sorts as the scalars do, which UTF-16 does not.
    return Text::composed(left.word).toUtf8() < Text::composed(right.word).toUtf8();
}

class Search {
public:
    Search(Taps taps, const Lexicon& lexicon, const KeyGeometry& geometry, const Costs& costs)
        : m_taps(taps), m_lexicon(lexicon), m_geometry(geometry), m_costs(costs),
          m_beams(taps.size() + 1, Beam(costs.beam)),
          m_scores(taps.size() * cachedUnits, std::numeric_limits<float>::quiet_NaN())
    {}

    std::vector<Candidate> run()
    {
        // Below each state of the beam, a node is met as a missing letter, as a match and as a swap.
        constexpr qint64 meetings = 3;
        m_beams.front().add({Lexicon::root, 0, 0, emptyTrail});
        for (std::size_t tap = 0;; ++tap) {
            Layer layer = m_beams[tap].take();
            BoundedWalk walk(m_lexicon, meetings * std::ssize(layer));
            addMissingLetters(layer, walk);
            if (tap == m_taps.size())
                return wordsOf(layer);
            consume(tap, layer, walk);
        }
    }

private:
    /// Up to the end of Latin Extended-B, which holds every Romanian and English letter.
    static constexpr std::size_t cachedUnits = 0x250;

    bool mayEdit(const State& state) const { return state.edits < m_costs.maxEdits; }

    /// The states this adds get their turn too, so several letters in a row can be missing.
    void addMissingLetters(Layer& layer, BoundedWalk& walk)
    {
        for (std::size_t index = 0; index < layer.size(); ++index) {
            const State state = layer[index];
            if (!mayEdit(state))
                continue;
            const float cost = state.node == Lexicon::root ? m_costs.missingFirstLetter : m_costs.missingLetter;
            for (const Lexicon::Node child : walk.children(state.node))
                layer.push_back({child, state.score + cost, state.edits + 1, extend(state.trail, child)});
        }
    }

    void consume(std::size_t tap, const Layer& layer, BoundedWalk& walk)
    {
        const bool repeats = tap > 0 && Text::equal(m_taps[tap].letter, m_taps[tap - 1].letter);
        const float extraCost = repeats ? m_costs.repeatedLetter : m_costs.extraLetter;
        Beam& next = m_beams[tap + 1];
        for (const State& state : layer) {
            if (mayEdit(state) && next.admits(state.score + extraCost))
                next.add({state.node, state.score + extraCost, state.edits + 1, state.trail});
            for (const Lexicon::Node child : walk.children(state.node)) {
                if (const float fit = score(child, tap); fit > m_costs.keepBelow && next.admits(state.score + fit))
                    next.add({child, state.score + fit, state.edits, extend(state.trail, child)});
                if (tap + 1 < m_taps.size() && mayEdit(state))
                    addSwaps(state, child, tap, walk);
            }
        }
    }

    /// The paths in which `child` was typed one tap late, after the letter that follows it.
    void addSwaps(const State& state, Lexicon::Node child, std::size_t tap, BoundedWalk& walk)
    {
        const float lateFit = score(child, tap + 1);
        if (lateFit <= m_costs.keepBelow)
            return;
        Beam& afterBoth = m_beams[tap + 2];
        for (const Lexicon::Node follower : walk.children(child)) {
            const float earlyFit = score(follower, tap);
            const float total = state.score + earlyFit + lateFit + m_costs.swap;
            if (earlyFit > m_costs.keepBelow && afterBoth.admits(total))
                afterBoth.add({follower, total, state.edits + 1, extend(extend(state.trail, child), follower)});
        }
    }

    float score(Lexicon::Node node, std::size_t tap)
    {
        const char16_t unit = m_lexicon.scalar(node);
        if (unit >= cachedUnits)
            return touchScore(unit, m_taps[tap]);
        float& cached = m_scores[tap * cachedUnits + unit];
        if (std::isnan(cached))
            cached = touchScore(unit, m_taps[tap]);
        return cached;
    }

    float touchScore(char16_t unit, const Tap& tap) const
    {
        const QChar base = Letters::fold(unit);
        if (base.isSurrogate())
            return KeyGeometry::worstScore;
        const float fit = m_geometry.logScore(base, tap);
        return Letters::isDiacritic(unit) ? fit + m_costs.diacritic : fit;
    }

    Trail extend(Trail trail, Lexicon::Node node)
    {
        m_steps.push_back({trail, m_lexicon.scalar(node)});
        return static_cast<Trail>(m_steps.size() - 1);
    }

    QString spell(Trail trail) const
    {
        QString word;
        for (; trail != emptyTrail; trail = m_steps[trail].before)
            word.prepend(m_steps[trail].unit);
        if (word.isValidUtf16())
            return word;
        const auto repaired = word.toUcs4();
        return QString::fromStdU32String({repaired.begin(), repaired.end()});
    }

    std::vector<Candidate> wordsOf(const Layer& layer) const
    {
        std::vector<Candidate> candidates;
        QHash<QString, std::size_t> places;
        for (const State& state : layer) {
            if (m_lexicon.zipf(state.node) == 0)
                continue;
            Candidate candidate{spell(state.trail), state.score, state.edits};
            const QString key = Text::composed(candidate.word);
            if (const auto place = places.constFind(key); place == places.cend()) {
                places.insert(key, candidates.size());
                candidates.push_back(std::move(candidate));
            } else if (candidate.touch > candidates[*place].touch) {
                candidates[*place] = std::move(candidate);
            }
        }
        std::ranges::sort(candidates, ranksBefore);
        return candidates;
    }

    const Taps m_taps;
    const Lexicon& m_lexicon;
    const KeyGeometry& m_geometry;
    const Costs& m_costs;
    /// Beam k gathers the paths that have used k taps.
    std::vector<Beam> m_beams;
    std::vector<Step> m_steps;
    /// By tap and unit; NaN until it is first needed.
    std::vector<float> m_scores;
};

} // namespace

std::vector<Candidate> run(Taps taps, const Lexicon& lexicon, const KeyGeometry& geometry, const Costs& costs)
{
    return taps.empty() ? std::vector<Candidate>() : Search(taps, lexicon, geometry, costs).run();
}

} // namespace tolvane::CandidateSearch
