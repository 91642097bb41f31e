/*
 * Turns a summary's checklist into tasks and carries ids and ticks over when the summary is
 * rewritten. `parse` tries `parseLine` on each line, and `merge` looks up each fresh task among
 * the old ones through `claim`. Tasks are compared by owner and text, because parsing gives new
 * ids each time.
 */
#include "TolvaneCore/Notes/MeetingTask.h"

#include "TolvaneCore/Text/Pattern.h"
#include "TolvaneCore/Text/Unicode.h"
#include "TolvaneCore/Text/Whitespace.h"
#include "TolvanePlatform/Base/Localized.h"

#include <algorithm>

namespace tolvane {
namespace {

constexpr QStringView ownerSeparator = u": ";

/// More words than this before the colon are a sentence, not a name.
bool isName(const QString& text)
{
    constexpr qsizetype mostWords = 3;
    // Empty parts are skipped so that a double space does not count as a word.
    return text.split(u' ', Qt::SkipEmptyParts).size() <= mostWords;
}

QString withoutEmphasis(QStringView name)
{
    while (name.startsWith(u'*'))
        name = name.sliced(1);
    while (name.endsWith(u'*'))
        name.chop(1);
    return name.toString();
}

} // namespace

std::optional<MeetingTask> MeetingTask::parseLine(const QString& line)
{
    static const Pattern checklistLine(R"(\A\s*[-*] \[([ xX])\] (.+)\z)");
    const auto match = checklistLine.firstMatch(line);
    if (!match)
        return std::nullopt;
    const QString body = Text::trimmedSpaces(match->capturedView(2));
    if (body.isEmpty())
        return std::nullopt;

    MeetingTask task{.id = QUuid::createUuid(), .text = body, .done = match->capturedView(1) != u" "};
    // Only the first separator is tried. "**Ana**: send the offer" has it at index 7, so the owner
    // is "Ana" and the text starts at 9. In "Call the new supplier today: urgent" five words come
    // first, so the whole body stays the text.
    if (const qsizetype colon = body.indexOf(ownerSeparator); colon >= 0 && isName(body.first(colon))) {
        task.owner = withoutEmphasis(body.first(colon));
        task.text = body.sliced(colon + ownerSeparator.size());
    }
    return task;
}

std::vector<MeetingTask> MeetingTask::parse(const QString& summary)
{
    std::vector<MeetingTask> tasks;
    for (const QString& line : Text::lines(summary, Qt::SkipEmptyParts)) {
        if (auto task = parseLine(line))
            tasks.push_back(std::move(*task));
    }
    return tasks;
}

std::vector<MeetingTask> MeetingTask::tasksInSummary(const std::optional<QString>& summary)
{
    if (!summary || summary->contains(summaryFailurePrefix()))
        return {};
    return parse(*summary);
}

std::vector<MeetingTask> MeetingTask::merge(std::vector<MeetingTask> old, std::vector<MeetingTask> fresh)
{
    for (MeetingTask& task : fresh) {
        // The stored task replaces the fresh one whole, so the stored letter case wins too.
        if (auto stored = claim(old, task.owner, task.text))
            task = std::move(*stored);
    }
    // This must follow the loop: by now `claim` has taken the repeated tasks out of `old`, and
    // what is left is no longer mentioned.
    std::ranges::copy_if(old, std::back_inserter(fresh), &MeetingTask::done);
    return fresh;
}

std::optional<MeetingTask> MeetingTask::claim(std::vector<MeetingTask>& pool, const QString& owner, const QString& text)
{
    const auto found = std::ranges::find_if(pool, [&](const MeetingTask& task) { return task.matches(owner, text); });
    if (found == pool.end())
        return std::nullopt;
    // Moved out before the erase, which makes `found` invalid.
    MeetingTask task = std::move(*found);
    pool.erase(found);
    return task;
}

QString MeetingTask::displayText() const
{
    return owner.isEmpty() ? text : owner + ownerSeparator.toString() + text;
}

bool MeetingTask::matches(const QString& otherOwner, const QString& otherText) const
{
    return Text::equalIgnoringCase(owner, otherOwner) && Text::equalIgnoringCase(text, otherText);
}

QString summaryFailurePrefix()
{
    return localized("The summary couldn't be written: ");
}

} // namespace tolvane
