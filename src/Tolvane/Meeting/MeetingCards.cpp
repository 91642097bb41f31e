/*
 * Builds the widgets for the middle of the meeting window out of a `MeetingContent`. The
 * invitation, recording and cleaning kinds each become one centred card of fixed text. Notes
 * become up to two lines of text, then a summary and a transcript that scroll separately. The
 * content is only read, and the transcript rows work from copies, so the widgets do not depend on
 * its lifetime.
 */
#include "Tolvane/Meeting/MeetingCards.h"

#include "Tolvane/Design/Kit.h"
#include "Tolvane/Meeting/SummaryText.h"
#include "TolvanePlatform/Base/Localized.h"

namespace tolvane {
namespace {

QWidget* title(const QString& text)
{
    return (new Label(text, Fonts::system(15, QFont::DemiBold)))->setCentered();
}

QWidget* detail(const QString& text, double size = Fonts::bodySize)
{
    return (new Label(text, Fonts::system(size), Tone::muted))->setCentered();
}

// The stretch at either end takes up the spare height equally, which keeps the items in the middle
// of the card.
QWidget* centredCard(std::vector<StackItem> items, int spacing)
{
    items.insert(items.begin(), Stretch{});
    items.emplace_back(Stretch{});
    return new InstrumentCard(vstack(items, spacing, padding(24)));
}

QWidget* invitationCard()
{
    return centredCard({detail(localized("Nobody joins the call: Tolvane listens to the computer's sound"))}, 8);
}

// No live lines appear here, although updates arrive during the recording: the content of this
// kind carries none, so it stays equal and the card need not be rebuilt.
QWidget* recordingCard()
{
    return centredCard(
        {
            title(localized("Recording the call and your microphone.")),
            detail(localized(
                "The transcript shows up after Stop, cleaned of the speakers' echo. It takes a few minutes.")),
        },
        8);
}

QWidget* cleaningCard()
{
    return centredCard(
        {
            Aligned{new Spinner, Qt::AlignHCenter},
            title(localized("Cleaning the transcript…")),
            detail(localized("Tolvane takes the speakers' echo out and makes the final transcript. "
                             "It takes a few minutes, and you can close this window.")),
            detail(localized("The notes and the transcript show up here and in Meetings when they're ready."), 12),
        },
        10);
}

// The area takes the focus so that the keyboard can scroll it, and `name` is what assistive
// technology reads out for it then.
QWidget* scrollingCard(const QString& name, QWidget* content, int margin)
{
    auto* area = new ScrollArea(vstack({content}, 0, padding(margin)));
    area->setAccessibleName(name);
    area->setFocusPolicy(Qt::StrongFocus);
    // Its own size must not count, or the card with more in it would get more of the height.
    area->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    return new InstrumentCard(vstack({area}, 0, padding(1, 4)));
}

QWidget* transcriptRow(const MeetingSegment& line, const std::optional<SpeakerNames::Map>& names)
{
    const Tone speakerTone = line.speaker == MeetingSpeaker::me ? Tone::ink : Tone::muted;
    auto* time = new Label(MeetingNotes::timestamp(line.start), Fonts::monospaced(11), Tone::muted);
    auto* speaker = new Label(SpeakerNames::name(line, names), Fonts::system(12, QFont::DemiBold), speakerTone);
    auto* text = (new Label(line.text))->setSelectable();
    // Each row has a layout of its own, so only fixed widths keep the times and the speakers in
    // straight columns. The text takes the rest.
    time->setLineLimit(1)->setFixedWidth(52);
    speaker->setLineLimit(1)->setFixedWidth(72);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return boxed(hstack({Aligned{time, Qt::AlignTop}, Aligned{speaker, Qt::AlignTop}, Stretched{text}}, 12));
}

QWidget* transcript(const MeetingContent& content)
{
    auto* rows = new LazyColumn(8);
    // The row builder gets its own copies of the lines and names, because the column may call it
    // after `content` is gone.
    rows->setRows(static_cast<int>(content.lines.size()), [lines = content.lines, names = content.names](int index) {
        return transcriptRow(lines[static_cast<std::size_t>(index)], names);
    });
    return rows;
}

void appendNotes(QBoxLayout* column, const MeetingContent& content)
{
    if (content.saveFailure)
        append(column, new Label(*content.saveFailure, Fonts::system(12), Tone::error));
    if (content.statusLine)
        append(column, new Label(*content.statusLine, Fonts::system(12), Tone::muted));
    // Without a summary this card is left out and the transcript gets all the remaining height.
    // The transcript card is there even when it has no lines.
    if (!content.summary.isEmpty())
        append(column, Stretched{scrollingCard(localized("Summary"), new SummaryText(content.summary), 16)});
    append(column, Stretched{scrollingCard(localized("Transcript"), transcript(content), 12)});
}

} // namespace

void appendMeetingCards(QBoxLayout* column, const MeetingContent& content)
{
    // There is no default, so a compiler that checks switches over enums can point out a kind that
    // was added but not handled.
    switch (content.kind) {
    case MeetingContent::Kind::invitation: return append(column, Stretched{invitationCard()});
    case MeetingContent::Kind::recording: return append(column, Stretched{recordingCard()});
    case MeetingContent::Kind::cleaning: return append(column, Stretched{cleaningCard()});
    case MeetingContent::Kind::notes: return appendNotes(column, content);
    }
}

} // namespace tolvane
