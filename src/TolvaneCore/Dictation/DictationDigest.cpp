/*
 * Turns the dictations of a period into one request to the language model and returns its summary.
 * The history is first filtered and sorted by date, and the message builder relies on that order
 * to keep the newest entries when not all fit. The system prompt is chosen from the entries' own
 * language. The date from which entries were kept travels with the summary, so that the caller can
 * tell when it covers only part of the period.
 */
#include "TolvaneCore/Dictation/DictationDigest.h"

#include "TolvaneCore/Dictation/PromptLoader.h"
#include "TolvaneCore/Notes/SummaryLanguage.h"
#include "TolvaneCore/Text/Characters.h"
#include "TolvanePlatform/Base/Localized.h"

#include <algorithm>

namespace tolvane {

DictationDigestError DictationDigestError::nothingToSummarize()
{
    return {localized("There are no dictations in this period."),
            {DiagnosticsCode::Name::digestNothingToSummarize, {}}};
}

namespace DictationDigest {
namespace {

QString stamp(const QDateTime& date)
{
    // The C locale keeps the format the same whatever the user's regional settings.
    return QLocale::c().toString(date.toLocalTime(), u"yyyy-MM-dd HH:mm");
}

} // namespace

std::vector<HistoryEntry> entries(std::vector<HistoryEntry> history, const DateInterval& interval)
{
    // The end is exclusive, so an entry exactly on the border of two adjoining periods belongs to
    // the later one only.
    std::erase_if(history,
                  [&](const HistoryEntry& entry) { return entry.date < interval.start || entry.date >= interval.end; });
    // A stable sort leaves entries with equal dates in the order they came in.
    std::ranges::stable_sort(history, std::less(), &HistoryEntry::date);
    return history;
}

Excerpt userMessage(const std::vector<HistoryEntry>& entries, qsizetype limit)
{
    QStringList lines;
    qsizetype size = 0;
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        const QString line = '[' + stamp(entry->date) + "] (" + entry->appName.value_or("?") + ") " + entry->cleaned;
        // The extra one is for the line break. With a limit of 100, a newest line of 60 characters
        // brings the size to 61, and an older one of 45 would make it 107 and is left out.
        size += Text::count(line) + 1;
        if (size > limit && !lines.isEmpty())
            break;
        lines.prepend(line);
    }

    const QString body = "<dictari>\n" + lines.join(u'\n') + "\n</dictari>";
    if (lines.size() == std::ssize(entries))
        return {body, std::nullopt};
    // The kept lines are the tail of the entries: with 10 entries and 3 lines, the oldest one kept
    // is at index 7.
    const QDateTime keptFrom = entries[entries.size() - lines.size()].date;
    return {"The period is long: only the dictations from " + stamp(keptFrom) + " on are included.\n\n" + body,
            keptFrom};
}

QString systemPrompt(const std::vector<HistoryEntry>& entries, const SpokenLanguages& languages)
{
    QStringList texts;
    for (const HistoryEntry& entry : entries)
        texts.append(entry.cleaned);
    if (SummaryLanguage::isEnglish(texts, languages))
        return SummaryLanguage::digestPrompt("en");
    // Only the start of the joined texts is examined, which bounds the work for a long period.
    if (const auto language = SummaryLanguage::dominant(Text::prefix(texts.join(u'\n'), maxCharacters), languages))
        return SummaryLanguage::digestPrompt(SpokenLanguages::base(*language));
    return PromptLoader::load("history_summary_prompt.md");
}

Excerpt summarize(const std::vector<HistoryEntry>& entries, LLMClient& llm, const QString& model, UsageTracker* usage,
                  const SpokenLanguages& languages, const std::stop_token& stop, Clock& clock)
{
    constexpr int maxTokens = 2500;
    constexpr Seconds timeout = 90s;

    if (entries.empty())
        throw DictationDigestError::nothingToSummarize();
    const Excerpt message = userMessage(entries, maxCharacters);
    const LLMResponse response =
        llm.complete(systemPrompt(entries, languages), message.text, model, maxTokens, timeout, stop);
    // Recorded under the model name in the response, which need not be the one requested. A
    // request that throws records nothing.
    if (usage)
        usage->recordTokens(response.model, response.usage, clock.now());
    return {response.text, message.keptFrom};
}

} // namespace DictationDigest

} // namespace tolvane
