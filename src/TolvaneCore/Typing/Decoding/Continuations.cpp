/*
 * Sums how often each letter follows a prefix, by walking the Romanian and English lexicons below
 * the nodes that spell it. Zipf values are logarithmic, so they are turned into uses per million
 * before anything is added.
 */
#include "TolvaneCore/Typing/Decoding/Continuations.h"

#include "TolvaneCore/Text/Letters.h"
#include "TolvaneCore/Typing/Words/Spelling.h"

#include <cmath>

namespace tolvane {
namespace {

float usesPerMillion(Zipf zipf)
{
    // A zipf of 300 gives 10^0 = 1 use and 500 gives 100. A zipf of 0 means that no word ends at
    // the node, yet the formula would give it 0.001.
    return zipf == 0 ? 0 : std::pow(10.0F, static_cast<float>(zipf) / 100 - 3);
}

/// The uses of every word at or below `top`.
float usage(Lexicon::Node top, const Lexicon& lexicon, BoundedWalk& walk)
{
    float total = 0;
    for (std::vector<Lexicon::Node> pending{top}; !pending.empty();) {
        const Lexicon::Node node = pending.back();
        pending.pop_back();
        total += usesPerMillion(lexicon.zipf(node));
        for (const Lexicon::Node child : walk.children(node))
            pending.push_back(child);
    }
    return total;
}

} // namespace

Continuations Continuations::of(const QString& prefix, const ShippedWords& shipped)
{
    Continuations found;
    const QString spelled = Spelling::lookupForm(prefix);
    for (const Lexicon* lexicon : {&shipped.romanian.lexicon, &shipped.english.lexicon}) {
        BoundedWalk walk(*lexicon);
        for (const Lexicon::Node node : lexicon->nodesSpelling(spelled)) {
            found.ending += usesPerMillion(lexicon->zipf(node));
            // Several children can fold to one letter, as ă, â and a do, so their uses are added
            // up.
            for (const Lexicon::Node child : walk.children(node))
                found.letters[Letters::fold(lexicon->scalar(child))] += usage(child, *lexicon, walk);
        }
    }
    return found;
}

float Continuations::letterTotal() const
{
    float total = 0;
    for (const auto& [unit, uses] : letters)
        total += uses;
    return total;
}

} // namespace tolvane
