/*
 * Builds the two halves of a summary request and stores what comes back. The system half fills a
 * prompt file with the template's sections and a length rule; the user half wraps the transcript
 * between a word on its speakers and the language rule. `summarize` joins them into one call and
 * lets errors through, while `attachSummary` wraps it and turns an error into text in the note.
 */
#include "TolvaneCore/Meetings/MeetingSummarizer.h"

#include "TolvaneCore/Dictation/PromptLoader.h"
#include "TolvaneCore/Notes/MeetingTask.h"
#include "TolvaneCore/Notes/SummaryLanguage.h"
#include "TolvanePlatform/Base/Clock.h"
#include "TolvanePlatform/Base/Localized.h"

#include <algorithm>

namespace tolvane::MeetingSummarizer {
namespace {

// `inOutputLanguage` searches for the words "altfel „Ei”" in this text, so a change to them here
// has to be made there too.
constexpr const char* taskRule =
    "## De făcut\nDoar rânduri de forma „- [ ] Cine: ce”, cu termenul la sfârșit dacă s-a spus. „Eu” înseamnă persoana "
    "care ia notițele; pentru ceilalți folosește numele, dacă apar în discuție, altfel „Ei”. Dacă nu e nimic de făcut, "
    "omite secțiunea.";

QString sectionsText(const SummaryTemplate& summaryTemplate)
{
    QStringList sections;
    for (const auto& section : summaryTemplate.sections)
        sections.append("## " + section.title + u'\n' + section.instruction);
    if (summaryTemplate.includesTasks)
        sections.append(taskRule);
    return sections.join("\n\n");
}

QString lengthRule(SummaryLength length)
{
    return length == SummaryLength::detailed ? "Fii detaliat: păstrează argumentele, exemplele și nuanțele importante."
                                             : "Fii scurt: fiecare secțiune cât mai concisă.";
}

QString inOutputLanguage(QString prompt, const std::optional<QString>& language)
{
    const QString rule = SummaryLanguage::rule(language);
    // Without a rule the prompt stays as it is, with the fixed „Ei” for people whose names are
    // unknown.
    if (rule.isEmpty())
        return prompt;
    // A fixed Romanian word would end up in notes written in another language, so the model is
    // told to translate it. For a template without tasks there is nothing to replace, and only the
    // rule is added.
    return prompt.replace("altfel „Ei”", "altfel cuvântul pentru „they” în limba notițelor") + rule;
}

QString preface(const std::vector<MeetingSegment>& lines)
{
    // One labelled line is enough, and labels win over the speaker sides tested next. An empty
    // transcript passes both tests and gets the sentence about a single microphone.
    if (std::ranges::any_of(lines, [](const auto& line) { return line.label.has_value(); }))
        return "The speakers were separated by the transcription, and may include clips played in the episode.";
    if (std::ranges::any_of(lines, [](const auto& line) { return line.speaker != MeetingSpeaker::room; })) {
        return label(MeetingSpeaker::me) + " = the person taking the notes, " + label(MeetingSpeaker::them) +
               " = the others in the call.";
    }
    return "One microphone in the room recorded everyone: speakers are not separated. Use names when the transcript "
           "mentions them.";
}

} // namespace

QString systemPrompt(const SummaryTemplate& summaryTemplate, SummaryLength length)
{
    return PromptLoader::load("meeting_prompt.md")
        .replace("{{sections}}", sectionsText(summaryTemplate))
        .replace("{{length}}", lengthRule(length));
}

QString transcriptMessage(const MeetingNotes& notes)
{
    return preface(notes.segments) + "\n\n<transcript>\n" + notes.transcriptText() + "\n</transcript>";
}

QString languageRule(const std::optional<QString>& code)
{
    if (!code || code->isEmpty())
        return {};
    // The rule begins with a blank line of its own because `userMessage` appends it straight after
    // the closing transcript tag.
    return "\n\nWhatever other instructions say about language, write the notes in " +
           SummaryLanguage::englishName(*code) + ": with the section headings and the task owners included.";
}

QString userMessage(const MeetingNotes& notes)
{
    return transcriptMessage(notes) + languageRule(notes.language);
}

LLMResponse summarize(const MeetingNotes& notes, const SummaryTemplate& summaryTemplate, SummaryLength length,
                      LLMClient& llm, const QString& model, const std::stop_token& stop)
{
    constexpr Seconds timeout = 90s;
    const int maxTokens = length == SummaryLength::detailed ? 4096 : 2500;
    const QString system = inOutputLanguage(systemPrompt(summaryTemplate, length), notes.language);
    return llm.complete(system, userMessage(notes), model, maxTokens, timeout, stop);
}

std::optional<DiagnosticsCode> attachSummary(MeetingNotes& notes, const SummaryTemplate& summaryTemplate,
                                             SummaryLength length, LLMClient* llm, const QString& model,
                                             UsageTracker* usage, const std::stop_token& stop)
{
    // `all_of` is also true for an empty list, so a note without segments makes no request either.
    if (!llm || std::ranges::all_of(notes.segments, &MeetingSegment::isGap))
        return std::nullopt;
    try {
        const LLMResponse answer = summarize(notes, summaryTemplate, length, *llm, model, stop);
        // Tokens are recorded before the summary is set and whether or not the answer was cut off,
        // since this function accepts a truncated answer.
        if (usage)
            usage->recordTokens(answer.model, answer.usage, Clock::system().now());
        notes.summary = answer.text;
        return std::nullopt;
    } catch (const std::exception& error) {
        // The prefix is what `isFailedSummary` recognises later. It comes after a heading, which
        // is why that function searches the whole text and not just its start.
        notes.summary = "## " + localized("Summary") + "\n\n" + summaryFailurePrefix() + describe(error);
        return DiagnosticsCode::summaryFailure(std::current_exception());
    }
}

bool isFailedSummary(const std::optional<QString>& summary)
{
    return summary && summary->contains(summaryFailurePrefix());
}

} // namespace tolvane::MeetingSummarizer
