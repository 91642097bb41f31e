/*
 * Splits a summary into rows to show, links its task rows to stored tasks and finds clock times in
 * text. `parse` gives the blocks that `pair` takes; the row indices in a `Pairing` count those
 * blocks, so they hold only for the same list.
 */
#include "TolvaneCore/Notes/NoteBlocks.h"

#include "TolvaneCore/Text/Numbers.h"
#include "TolvaneCore/Text/Pattern.h"
#include "TolvaneCore/Text/Whitespace.h"

namespace tolvane::NoteBlocks {
namespace {

QString headingText(QStringView line)
{
    while (line.startsWith(u'#'))
        line = line.sliced(1);
    return Text::trimmedSpaces(line);
}

NoteBlock block(const QString& line)
{
    using enum NoteBlock::Kind;
    // A checklist line also looks like a bullet, so it is tried first.
    if (const auto item = MeetingTask::parseLine(line))
        return {task, item->text, item->owner};
    // Any run of `#` will do, with or without a space after it, so "#Topics" is a heading too.
    if (line.startsWith(u'#'))
        return {heading, headingText(line)};
    if (line.startsWith(u"- ") || line.startsWith(u"* "))
        return {bullet, line.sliced(2)};
    return {paragraph, line};
}

} // namespace

std::vector<NoteBlock> parse(const QString& summary)
{
    std::vector<NoteBlock> blocks;
    for (const QString& line : Text::lines(summary)) {
        if (!Text::isBlank(line))
            blocks.push_back(block(Text::trimmedSpaces(line)));
    }
    return blocks;
}

Pairing pair(const std::vector<NoteBlock>& blocks, std::vector<MeetingTask> tasks)
{
    // All tasks start outside, and each claim moves one to its row. Of two equal rows the second
    // therefore gets another equal task or none, but never the same one.
    Pairing pairing{.outside = std::move(tasks)};
    for (std::size_t row = 0; row < blocks.size(); ++row) {
        if (blocks[row].kind != NoteBlock::Kind::task)
            continue;
        if (auto task = MeetingTask::claim(pairing.outside, blocks[row].owner, blocks[row].text))
            pairing.rows.emplace(row, std::move(*task));
    }
    return pairing;
}

std::vector<Timestamp> timestamps(const QString& text)
{
    // A match may not touch another digit or colon, so "1:02:03:04" yields nothing. The hours are
    // optional: "12:34" is 12 minutes and 34 seconds, 754 in all.
    static const Pattern clockTime(R"((?<![\d:])(?:(\d{1,2}):)?(\d{1,2}):(\d{2})(?![\d:]))");
    std::vector<Timestamp> found;
    for (const auto& match : clockTime.matches(text)) {
        const qint64 hours = Numbers::parseInteger(match.capturedView(1)).value_or(0);
        const auto minutes = Numbers::parseInteger(match.capturedView(2));
        const auto seconds = Numbers::parseInteger(match.capturedView(3));
        if (minutes && seconds && *minutes < 60 && *seconds < 60)
            found.push_back(
                {match.capturedStart(), match.capturedLength(), hours * 1h + *minutes * 1min + *seconds * 1s});
    }
    return found;
}

} // namespace tolvane::NoteBlocks
