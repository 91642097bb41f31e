/*
 * Keeps a meeting's lines in time order and renders them as text. Lines come in through `add`;
 * `transcriptText` and `markdown` then both walk them through `transcriptLines`, so the two
 * outputs name speakers and print times alike.
 */
#include "TolvaneCore/Notes/MeetingNotes.h"

#include "TolvaneCore/Text/Numbers.h"
#include "TolvaneCore/Text/Whitespace.h"
#include "TolvanePlatform/Language/LocalDates.h"

#include <algorithm>

namespace tolvane {
namespace {

/// Each line with its time, and with its speaker's name between two `emphasis` marks unless it is just the room.
QStringList transcriptLines(const MeetingNotes& notes, const QString& emphasis)
{
    QStringList lines;
    for (const MeetingSegment& segment : notes.segments) {
        QString line;
        if (segment.speaker != MeetingSpeaker::room || segment.label)
            line = emphasis + SpeakerNames::name(segment, notes.speakerNames) + emphasis + u' ';
        lines.append(line + u'[' + MeetingNotes::timestamp(segment.start) + "]: " + segment.text);
    }
    return lines;
}

} // namespace

QString MeetingNotes::timestamp(Seconds offset)
{
    // A negative offset counts as zero. 3725 seconds give 3725 % 3600 / 60 = 2 minutes and 3725 %
    // 60 = 5 seconds, hence "1:02:05".
    const qint64 seconds = std::max<qint64>(Numbers::toInteger(offset.count()), 0);
    const QString withinHour = Numbers::padded(seconds % 3600 / 60, 2) + u':' + Numbers::padded(seconds % 60, 2);
    return seconds < 3600 ? withinHour : QString::number(seconds / 3600) + u':' + withinHour;
}

void MeetingNotes::add(MeetingSegment segment)
{
    segment.text = Text::trimmed(segment.text);
    if (segment.text.isEmpty())
        return;
    // The binary search needs `segments` to be sorted already, so code that fills the field
    // directly must keep that order.
    const auto place = std::ranges::upper_bound(segments, segment.start, {}, &MeetingSegment::start);
    segments.insert(place, std::move(segment));
}

QString MeetingNotes::transcriptText() const
{
    return transcriptLines(*this, {}).join(u'\n');
}

QString MeetingNotes::markdown(const QString& title) const
{
    QString text = QString("# %1\n\n_%2 · %3_\n\n").arg(title, longDateAndTime(startedAt), timestamp(duration));
    if (summary && !summary->isEmpty())
        text += Text::trimmed(*summary) + "\n\n";
    // A blank line goes between the lines because Markdown would join neighbours into one
    // paragraph.
    if (!segments.empty())
        text += transcriptHeading.toString() + "\n\n" + transcriptLines(*this, "**").join("\n\n") + u'\n';
    return text;
}

} // namespace tolvane
