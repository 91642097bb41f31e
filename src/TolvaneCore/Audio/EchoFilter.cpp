/*
 * Gathers the timed words of each speaker, has `EchoMatching` find the microphone words that
 * repeat the call's, and rebuilds the lines without them. `split` drives this: the two `Side`s
 * supply the words, the matched indices lead back through `Word::segment` and `Word::token` to a
 * place in a line, and `cut` removes those tokens. Both ends must therefore break a line up in the
 * same way, with `Text::words`. When the evidence is too thin, the segments come back unchanged
 * with their statistics.
 */
#include "TolvaneCore/Audio/EchoFilter.h"

#include "TolvaneCore/Audio/EchoMatching.h"
#include "TolvaneCore/Text/Characters.h"
#include "TolvaneCore/Text/Letters.h"
#include "TolvaneCore/Text/Numbers.h"
#include "TolvaneCore/Text/Whitespace.h"

#include <algorithm>

namespace tolvane::EchoFilter {
namespace {

using EchoMatching::Word;

/// One long repeat may be a person reading something back.
constexpr int clearStretchesNeeded = 2;

/// Empty for a token that is no word.
QString folded(const QString& token)
{
    const QString plain = Letters::fold(Letters::canonical(token).toLower());
    QString word;
    // Punctuation is dropped, so "Yes," and "yes" compare equal, and a lone dash gives an empty
    // text.
    for (const QStringView character : Text::characters(plain)) {
        if (Text::isLetter(character) || Text::isNumber(character))
            word += character;
    }
    return word;
}

/// What one speaker said.
struct Side {
    int lines = 0;
    int timedLines = 0;
    std::vector<Word> words;

    Side(MeetingSpeaker speaker, const std::vector<MeetingSegment>& segments, const WordTimes& wordTimes)
    {
        for (std::size_t index = 0; index < segments.size(); ++index) {
            if (segments[index].speaker != speaker)
                continue;
            ++lines;
            if (const auto times = wordTimes.find(segments[index]); times != wordTimes.end())
                addLine(index, Text::words(segments[index].text), times->second);
        }
        // Matching searches by time, but overlapping lines can interleave their words. Words with
        // equal times keep the order of the transcript.
        std::ranges::stable_sort(words, {}, &Word::time);
    }

    void addLine(std::size_t segment, const QStringList& tokens, const std::vector<Seconds>& times)
    {
        // Times belong to tokens by position alone, so a list of another length is useless. Such a
        // line counts in `lines` but not in `timedLines`, and none of its words can be removed.
        if (tokens.size() != std::ssize(times))
            return;
        const std::size_t before = words.size();
        for (qsizetype token = 0; token < tokens.size(); ++token) {
            // `token` also counts the tokens that are no words, as `remainsOf` does: "well - yes"
            // yields words at 0 and 2.
            if (const QString text = folded(tokens[token]); !text.isEmpty())
                words.push_back({text, times[static_cast<std::size_t>(token)], segment, token});
        }
        if (words.size() > before)
            ++timedLines;
    }
};

/// What is left of `line` without the `echoed` tokens; nothing when no word is.
std::optional<MeetingSegment> remainsOf(MeetingSegment line, const std::set<qsizetype>& echoed,
                                        const std::vector<Seconds>& times)
{
    const QStringList tokens = Text::words(line.text);
    QStringList kept;
    bool hasWord = false;
    for (qsizetype token = 0; token < tokens.size(); ++token) {
        const bool isWord = !folded(tokens[token]).isEmpty();
        // A token that is no word goes only when both its neighbours go. With 0 and 2 echoed in
        // "well - yes" the dash goes too; with only 0 echoed, "- yes" stays.
        if (echoed.contains(token) || (!isWord && echoed.contains(token - 1) && echoed.contains(token + 1)))
            continue;
        // A line that lost its beginning starts at its first kept token. One that keeps token 0
        // also keeps its own start.
        if (kept.isEmpty() && token > 0)
            line.start = times[static_cast<std::size_t>(token)];
        kept.append(tokens[token]);
        hasWord = hasWord || isWord;
    }
    line.text = kept.join(' ');
    return hasWord ? std::optional(line) : std::nullopt;
}

Split cut(const std::vector<MeetingSegment>& segments, const WordTimes& wordTimes,
          const std::map<std::size_t, std::set<qsizetype>>& echoedTokens, const Stats& stats)
{
    Split result{.stats = stats};
    for (std::size_t index = 0; index < segments.size(); ++index) {
        std::optional<MeetingSegment> line = segments[index];
        if (const auto echoed = echoedTokens.find(index); echoed != echoedTokens.end()) {
            line = remainsOf(segments[index], echoed->second, wordTimes.at(segments[index]));
            result.cuts.push_back({segments[index], line});
        }
        if (line)
            result.kept.push_back(*line);
    }
    // A line whose start has moved may now belong after a line that it used to precede.
    std::ranges::stable_sort(result.kept, {}, &MeetingSegment::start);
    return result;
}

} // namespace

QString Stats::description() const
{
    const auto side = [](int timed, int lines, int words) {
        return QString("%1/%2 lines timed, %3 words").arg(timed).arg(lines).arg(words);
    };
    return QString("me %1; call %2; matched %3, clear stretches %4 (need %5), removed %6; median delay %7")
        .arg(side(mineTimed, mineLines, mineWords), side(callTimed, callLines, callWords))
        .arg(matched)
        .arg(clear)
        .arg(clearStretchesNeeded)
        .arg(removed)
        .arg(medianDelay ? Numbers::fixed(medianDelay->count(), 2) + " s" : "none");
}

Split split(const std::vector<MeetingSegment>& segments, const WordTimes& wordTimes)
{
    const Side mine(MeetingSpeaker::me, segments, wordTimes);
    const Side call(MeetingSpeaker::them, segments, wordTimes);
    const std::set<std::size_t> matched = EchoMatching::matches(mine.words, call.words);
    Stats stats{
        .mineLines = mine.lines,
        .mineTimed = mine.timedLines,
        .callLines = call.lines,
        .callTimed = call.timedLines,
        .mineWords = static_cast<int>(mine.words.size()),
        .callWords = static_cast<int>(call.words.size()),
        .matched = static_cast<int>(matched.size()),
        .clear = EchoMatching::clearStretches(matched, mine.words),
        .medianDelay = EchoMatching::medianDelay(mine.words, call.words),
    };
    // `removed` is set only past this point, so it stays 0 when nothing is cut, even if `matched`
    // is not.
    if (stats.clear < clearStretchesNeeded)
        return {segments, {}, stats};

    stats.removed = stats.matched;
    std::map<std::size_t, std::set<qsizetype>> echoedTokens;
    for (const std::size_t index : matched)
        echoedTokens[mine.words[index].segment].insert(mine.words[index].token);
    return cut(segments, wordTimes, echoedTokens, stats);
}

} // namespace tolvane::EchoFilter
