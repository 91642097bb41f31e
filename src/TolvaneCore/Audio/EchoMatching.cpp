/*
 * Compares two lists of words by reading them in step from pairs of equal words whose delay could
 * be that of an echo. `matches` tries every such pair as a beginning, and `runLength` decides how
 * far the likeness holds from there. `clearStretches` then judges how solid the matched indices
 * are. `medianDelay` searches more widely and takes no part in the matching.
 */
#include "TolvaneCore/Audio/EchoMatching.h"

#include <algorithm>
#include <vector>

namespace tolvane::EchoMatching {
namespace {

// The lower bound is negative, so a microphone word timed up to 0.15 s before the call's can still
// be its echo.
constexpr Seconds earliestDelay{-0.15};
constexpr Seconds latestDelay{0.6};

bool isEchoDelay(Seconds delay)
{
    return delay >= earliestDelay && delay <= latestDelay;
}

Words startingAt(Words words, Seconds time)
{
    return {std::ranges::lower_bound(words, time, {}, &Word::time), words.end()};
}

/// How many of `mine` echo `call` when the two are read in step from their first words; 0 for too weak a likeness.
std::size_t runLength(Words mine, Words call)
{
    constexpr Seconds widestSpread{0.35};
    constexpr Seconds longestPause = 2s;
    constexpr int mostMisses = 2;
    constexpr std::size_t fewestPairs = 6;

    // Neither list may be empty here. `matches` passes only lists that still hold the word it is
    // looking at.
    Seconds smallest = mine.front().time - call.front().time;
    Seconds largest = smallest;
    std::size_t pairs = 0;
    std::size_t length = 0;
    int misses = 0;
    for (std::size_t step = 0; step < std::min(mine.size(), call.size()) && misses <= mostMisses; ++step) {
        const Seconds delay = mine[step].time - call[step].time;
        smallest = std::min(smallest, delay);
        largest = std::max(largest, delay);
        const bool paused = step > 0 && mine[step].time - mine[step - 1].time > longestPause;
        if (!isEchoDelay(delay) || largest - smallest > widestSpread || paused)
            break;
        if (mine[step].text == call[step].text) {
            ++pairs;
            // Misses count towards the length only once a later pair matches, so a misheard word
            // inside a run is included, and misses at its end are not.
            length = step + 1;
            misses = 0;
        } else {
            ++misses;
        }
    }
    // At least two thirds of the run must be equal words: 6 pairs in a length of 9 pass (18 >=
    // 18), but 6 in 10 do not (18 < 20).
    return pairs >= fewestPairs && 3 * pairs >= 2 * length ? length : 0;
}

std::optional<Seconds> nearestDelay(const Word& word, Words call)
{
    constexpr Seconds reach = 2s;

    std::optional<Seconds> nearest;
    for (const Word& candidate : startingAt(call, word.time - reach)) {
        if (candidate.time > word.time + reach)
            break;
        const Seconds delay = word.time - candidate.time;
        if (candidate.text == word.text && (!nearest || abs(delay) < abs(*nearest)))
            nearest = delay;
    }
    return nearest;
}

} // namespace

std::set<std::size_t> matches(Words mine, Words call)
{
    std::set<std::size_t> matched;
    for (std::size_t first = 0; first < mine.size(); ++first) {
        const Word& word = mine[first];
        // The delay limits turn round when seen from the microphone: a word at 10 s is compared
        // with call words from 9.4 s to 10.15 s.
        for (Words rest = startingAt(call, word.time - latestDelay);
             !rest.empty() && rest.front().time <= word.time - earliestDelay; rest = rest.subspan(1)) {
            if (rest.front().text != word.text)
                continue;
            const std::size_t end = first + runLength(mine.subspan(first), rest);
            // A long run is found again from each of its words, so only what lies beyond the known part is added.
            const std::size_t known = matched.empty() ? 0 : *matched.rbegin() + 1;
            for (std::size_t index = std::max(first, known); index < end; ++index)
                matched.insert(matched.end(), index);
        }
    }
    return matched;
}

int clearStretches(const std::set<std::size_t>& matched, Words mine)
{
    constexpr int clearLength = 8;

    int stretches = 0;
    int length = 0;
    for (const std::size_t index : matched) {
        // A stretch ends at a gap or where the next word is from another line.
        const bool continues =
            index > 0 && matched.contains(index - 1) && mine[index - 1].segment == mine[index].segment;
        length = continues ? length + 1 : 1;
        // Testing for equality counts a stretch once, however long it grows: 20 words give 1, and
        // 7 give 0.
        if (length == clearLength)
            ++stretches;
    }
    return stretches;
}

std::optional<Seconds> medianDelay(Words mine, Words call)
{
    std::vector<Seconds> delays;
    for (const Word& word : mine) {
        if (const auto delay = nearestDelay(word, call))
            delays.push_back(*delay);
    }
    if (delays.empty())
        return std::nullopt;
    // For an even count this is the upper of the two middle values, so 4 delays give the third
    // smallest.
    const auto middle = delays.begin() + std::ssize(delays) / 2;
    std::ranges::nth_element(delays, middle);
    return *middle;
}

} // namespace tolvane::EchoMatching
