/*
 * Prepares key terms for a transcript job and turns a finished job's JSON into timed lines. With
 * speakers, each utterance becomes a line; without, single words are gathered until a pause or a
 * full line ends them. Entries that lack a text or a start time are skipped, since a line cannot
 * be placed without them. Times arrive in milliseconds and are converted by their duration types.
 */
#include "TolvaneCore/Services/AssemblyAIRequest.h"

#include "TolvaneCore/Services/ServiceAnswer.h"
#include "TolvaneCore/Text/Characters.h"
#include "TolvaneCore/Text/Script.h"
#include "TolvaneCore/Text/Whitespace.h"

namespace tolvane::AssemblyAIRequest {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr Milliseconds pauseBetweenLines = 1200ms;
constexpr int mostWordsInLine = 40;

// Anything but a number gives nothing rather than 0, which would pass for the start of the
// recording.
std::optional<Milliseconds> timeOf(const QJsonValue& value)
{
    return value.isDouble() ? std::optional(Milliseconds(value.toDouble())) : std::nullopt;
}

std::vector<Line> linesOfUtterances(const QJsonArray& utterances)
{
    std::vector<Line> lines;
    for (const QJsonValue utterance : utterances) {
        const auto text = ServiceAnswer::text(utterance[u"text"]);
        const auto start = timeOf(utterance[u"start"]);
        if (!text || !start)
            continue;
        Line line{{MeetingSpeaker::room, *start, *text, ServiceAnswer::text(utterance[u"speaker"])}};
        // A word without a start is left out of the times, but the utterance keeps its full text.
        for (const QJsonValue word : utterance[u"words"].toArray()) {
            if (const auto wordStart = timeOf(word[u"start"]))
                line.wordTimes.emplace_back(*wordStart);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<Line> linesOfWords(const QJsonArray& words)
{
    std::vector<Line> lines;
    QStringList texts;
    std::vector<Seconds> times;
    const auto endLine = [&] {
        // Keeps front() off an empty list when the first word starts 1.2 s or later into the
        // recording, and when there are no words at all.
        if (times.empty())
            return;
        lines.push_back({{MeetingSpeaker::room, times.front(), spaced(texts)}, times});
        texts.clear();
        times.clear();
    };

    Milliseconds previousEnd = 0ms;
    for (const QJsonValue word : words) {
        const auto text = ServiceAnswer::text(word[u"text"]);
        const auto start = timeOf(word[u"start"]);
        if (!text || !start)
            continue;
        // If a word ends at 2000 ms, one that starts at 3200 ms opens a new line and one at 3199
        // ms does not. Without a pause, the 41st word does.
        if (*start - previousEnd >= pauseBetweenLines || texts.size() == mostWordsInLine)
            endLine();
        texts.append(*text);
        times.emplace_back(*start);
        // A word without an end counts as ending where it starts, so the next pause may be
        // measured a little long.
        previousEnd = timeOf(word[u"end"]).value_or(*start);
    }
    // The last line has no following word to end it.
    endLine();
    return lines;
}

bool needsNoSpace(QStringView character)
{
    return Script::isHanOrKana(character) || QStringView(u"。！？、，").contains(character);
}

} // namespace

bool takesKeyterms(const QString& language)
{
    static const QStringList keytermLanguages{"en", "en_au", "en_uk", "en_us"};
    return keytermLanguages.contains(language);
}

QStringList keyterms(const QStringList& terms)
{
    constexpr int mostWordsInTerm = 6;
    constexpr int mostTerms = 100;

    QStringList accepted;
    for (const QString& term : terms) {
        const qsizetype words = Text::words(term).size();
        // Blank terms have no words and are dropped, as are those of seven or more. This happens
        // before the cut to 100, so they use up no places.
        if (words > 0 && words <= mostWordsInTerm)
            accepted.append(Text::trimmed(term));
    }
    return accepted.mid(0, mostTerms);
}

std::vector<Line> lines(const QJsonObject& answer, bool speakers)
{
    return speakers ? linesOfUtterances(answer[u"utterances"].toArray()) : linesOfWords(answer[u"words"].toArray());
}

QString spaced(const QStringList& words)
{
    QString text;
    for (const QString& word : words) {
        const bool joinsTwoWords = !text.isEmpty() && !word.isEmpty();
        // One such character on either side is enough: "hello" and "world" get a space, "是" and
        // "OK" do not.
        if (joinsTwoWords && !needsNoSpace(Text::lastCharacter(text)) && !needsNoSpace(Text::firstCharacter(word)))
            text += u' ';
        text += word;
    }
    return text;
}

} // namespace tolvane::AssemblyAIRequest
