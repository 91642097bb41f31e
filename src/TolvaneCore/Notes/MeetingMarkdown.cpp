/*
 * Reads a meeting's Markdown back into a note, working on a list of lines that shrinks as parts
 * are recognised. The title goes first, then everything from the transcript heading on, then the
 * date line; what remains is the summary. The order matters, because each part not yet taken out
 * would end up in the summary text.
 */
#include "TolvaneCore/Notes/MeetingMarkdown.h"

#include "TolvaneCore/Notes/NoteBlocks.h"
#include "TolvaneCore/Text/Pattern.h"
#include "TolvaneCore/Text/Whitespace.h"

#include <algorithm>

namespace tolvane::MeetingMarkdown {
namespace {

struct Transcript {
    std::vector<MeetingSegment> segments;
    /// The lines before the first segment.
    QStringList loose;
};

MeetingSpeaker speakerNamed(QStringView name)
{
    if (name.isEmpty())
        return MeetingSpeaker::room;
    return name == u"Me" || name == u"Eu" ? MeetingSpeaker::me : MeetingSpeaker::them;
}

std::optional<MeetingSegment> segment(const QString& line)
{
    // The bold name is optional: "**Eu** [01:05]: Salut" gives the note taker, and "[01:05]:
    // Salut" gives the room.
    static const Pattern spokenLine(R"(\A(?:\*\*(.+?)\*\* )?\[([\d:]+)\]: (.+)\z)");
    const auto match = spokenLine.firstMatch(line);
    if (!match)
        return std::nullopt;
    const auto times = NoteBlocks::timestamps(match->captured(2));
    if (times.empty())
        return std::nullopt;
    return MeetingSegment{speakerNamed(match->capturedView(1)), times.front().seconds, match->captured(3)};
}

Transcript transcript(const QStringList& lines)
{
    Transcript result;
    for (const QString& line : lines) {
        if (Text::isBlank(line))
            continue;
        if (auto spoken = segment(line))
            result.segments.push_back(std::move(*spoken));
        else if (result.segments.empty())
            result.loose.append(line);
        else
            result.segments.back().text += u'\n' + line;
    }
    return result;
}

/// Takes the date line out of `header`, and returns the length it ends with.
Seconds takeDuration(QStringList& header)
{
    const auto isItalic = [](const QString& line) { return line.startsWith(u'_') && line.endsWith(u'_'); };
    const auto dateLine = std::ranges::find_if(header, isItalic);
    if (dateLine == header.end())
        return 0s;
    const auto times = NoteBlocks::timestamps(*dateLine);
    header.erase(dateLine);
    // The last time is taken because the line may also hold the time of day before the length.
    return times.empty() ? 0s : times.back().seconds;
}

std::optional<QString> summaryOf(const QString& text, const QStringList& loose)
{
    QStringList blocks;
    if (!text.isEmpty())
        blocks.append(text);
    // Transcript lines that belong to no segment are put back under their heading, so their text
    // survives in the summary.
    if (!loose.isEmpty())
        blocks << MeetingNotes::transcriptHeading.toString() << loose.join(u'\n');
    return blocks.isEmpty() ? std::nullopt : std::optional(blocks.join("\n\n"));
}

} // namespace

std::optional<SavedNote> parse(const QString& markdown)
{
    constexpr QStringView titleMark = u"# ";
    if (!markdown.startsWith(titleMark))
        return std::nullopt;

    QStringList header = Text::lines(markdown);
    SavedNote note{.title = header.takeFirst().sliced(titleMark.size())};
    Transcript spoken;
    // The last such heading is used, so an identical line earlier in the summary does not cut it
    // short.
    if (const qsizetype heading = header.lastIndexOf(MeetingNotes::transcriptHeading); heading >= 0) {
        spoken = transcript(header.sliced(heading + 1));
        header.resize(heading);
    }

    note.duration = takeDuration(header);
    // The meeting lasted at least until its last segment began: with no length in the header and a
    // last segment at 90 seconds, the duration is 90. This has to run before the segments are
    // moved away.
    if (!spoken.segments.empty())
        note.duration = std::max(note.duration, spoken.segments.back().start);
    note.segments = std::move(spoken.segments);

    const QString summaryText = Text::trimmed(header.join(u'\n'));
    note.summary = summaryOf(summaryText, spoken.loose);
    note.tasks = MeetingTask::tasksInSummary(summaryText);
    return note;
}

} // namespace tolvane::MeetingMarkdown
