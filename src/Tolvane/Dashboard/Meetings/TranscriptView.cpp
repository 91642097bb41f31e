/*
 * Writes a transcript into a plain-text document with one block for each segment shown, and keeps
 * the segments' start times in m_starts under the same index. That pairing turns a time into a
 * block and the block at the top into a time. A new note or filter refills both together. A refill
 * ends at the start of the text, so showNote notes the reader's place beforehand and returns to
 * it.
 */
#include "Tolvane/Dashboard/Meetings/TranscriptView.h"

#include "Tolvane/Design/Kit.h"
#include "TolvaneCore/History/SearchQuery.h"
#include "TolvaneCore/Text/Whitespace.h"

#include <QScrollBar>
#include <QTextBlock>

namespace tolvane {
namespace {

QTextCharFormat formatOf(const QFont& font, const QColor& color)
{
    QTextCharFormat format;
    format.setFont(font);
    format.setForeground(color);
    return format;
}

/// With breaks that do not end the block.
QString inOneBlock(const QString& text)
{
    // A newline given to insertText would begin a new block and shift the block numbers away from
    // m_starts. The line separator breaks the line within the block.
    return Text::lines(text).join(QChar::LineSeparator);
}

} // namespace

TranscriptView::TranscriptView()
{
    setAccessibleName(localized("Transcript"));
    setReadOnly(true);
    // The text is written through a cursor, whose insertions would otherwise be recorded for undo.
    setUndoRedoEnabled(false);
    setFrameShape(NoFrame);
    setFont(Fonts::system());
    setViewportMargins(12, 8, 8, 8);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
}

void TranscriptView::showNote(const SharedNote& note)
{
    const SharedNote earlier = std::exchange(m_note, note);
    // Other changes, such as a new title or a ticked task, do not show here and must not disturb
    // the reader.
    if (earlier && earlier->segments == note->segments && earlier->speakerNames == note->speakerNames)
        return;
    const bool isScrolled = verticalScrollBar()->value() > 0;
    // Has to be read before fill, which empties m_starts. The place is kept as a time because
    // block numbers may differ afterwards. A reader at the very top simply stays there.
    const Seconds place = timeAtTop();
    fill();
    if (isScrolled)
        bringToTop(blockAt(place));
}

void TranscriptView::setFilter(const QString& text)
{
    m_filter = text;
    fill();
}

void TranscriptView::scrollTo(Seconds time)
{
    QTextEdit::ExtraSelection mark{QTextCursor(blockAt(time)), {}};
    mark.cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    mark.format.setBackground(GlassPalette::focusRing.color(0.22));
    // An extra selection colours the line without changing the document or what the user has
    // selected.
    setExtraSelections({mark});
    bringToTop(mark.cursor.block());
}

Seconds TranscriptView::timeAtTop() const
{
    // With no segment shown, the document still has a block, the one with the notice, but no start
    // time to go with it.
    return m_starts.empty() ? 0s : m_starts[firstVisibleBlock().blockNumber()];
}

void TranscriptView::fill()
{
    const Skin& skin = Skin::glass();
    const QTextCharFormat timeFormat = formatOf(Fonts::monospaced(11), skin.muted);
    const QTextCharFormat nameFormat = formatOf(Fonts::system(12, QFont::DemiBold), GlassPalette::waveMiddle);
    const QTextCharFormat textFormat = formatOf(font(), skin.ink);
    const QTextCharFormat gapFormat = formatOf(font(), skin.muted);
    // A plain-text layout knows no margins, so a small empty line sets the speakers apart.
    const QTextCharFormat spacerFormat = formatOf(Fonts::system(7), skin.ink);
    const SearchQuery wanted(m_filter);
    const bool showsAll = Text::isBlank(m_filter);

    // The mark belongs to the old text, so it goes before that text does.
    setExtraSelections({});
    clear();
    m_starts.clear();
    QTextCursor cursor(document());
    // Groups the insertions into one edit, so the layout is not updated after each of them.
    cursor.beginEditBlock();
    for (const MeetingSegment& line : m_note->meetingNotes().segments) {
        if (!showsAll && !wanted.occursIn(line.text))
            continue;
        // A cleared document already has one empty block, which the first segment uses. A new
        // block is needed just between segments.
        if (!m_starts.empty())
            cursor.insertBlock();
        m_starts.push_back(line.start);
        cursor.insertText(MeetingNotes::timestamp(line.start) + ' ', timeFormat);
        cursor.insertText(inOneBlock(SpeakerNames::name(line, m_note->speakerNames) + '\n'), nameFormat);
        cursor.insertText(inOneBlock(line.text + '\n'), line.isGap() ? gapFormat : textFormat);
        cursor.insertText(" ", spacerFormat);
    }
    if (m_starts.empty())
        cursor.insertText(localized(showsAll ? "No transcript" : "Nothing found"), gapFormat);
    cursor.endEditBlock();
    moveCursor(QTextCursor::Start);
}

QTextBlock TranscriptView::blockAt(Seconds time) const
{
    // Times are written without their fractions, so a line that shows this very time comes before one under way.
    const auto next = std::ranges::lower_bound(m_starts, time);
    // Needs m_starts in ascending order. With starts 10, 65.4 and 80, time 65 finds 65.4, which is
    // below 66 and so is shown as that time: index 1. Time 70 finds 80, which is too late, so the
    // line before it is taken: index 1 again. Time 5 gives -1, which is raised to 0, as it is when
    // there are no starts.
    const bool showsTime = next != m_starts.end() && *next < time + 1s;
    const auto index = static_cast<int>(next - m_starts.begin()) - (showsTime ? 0 : 1);
    return document()->findBlockByNumber(std::max(index, 0));
}

void TranscriptView::bringToTop(const QTextBlock& block)
{
    // Showing the caret first lays the surroundings out, without which the scroll range is only a guess.
    setTextCursor(QTextCursor(block));
    // The scroll bar of a QPlainTextEdit counts lines, not pixels, so a line number fits as it is.
    // Near the end the value is capped, and the block then stands below the top.
    verticalScrollBar()->setValue(block.firstLineNumber());
}

} // namespace tolvane
