/*
 * Turns a Markdown summary into rich text for a selectable label. The summary is taken line by
 * line: headings get a fixed style, blank lines are dropped, and other lines are parsed as
 * Markdown one at a time and rebuilt as styled spans. As each line stands alone, Markdown that
 * spans several lines is not seen as one block.
 */
#include "Tolvane/Meeting/SummaryText.h"

#include "TolvaneCore/Notes/MeetingTask.h"
#include "TolvaneCore/Text/Whitespace.h"

#include <QTextBlock>
#include <QTextDocument>

namespace tolvane {
namespace {

constexpr int lineSpacing = 6;

// Only bold, italics and fixed pitch are carried over, so a link keeps its words but not its
// target. The text is escaped because it goes into HTML, where a "<" would otherwise start a tag.
QString styled(const QTextFragment& fragment)
{
    const QTextCharFormat format = fragment.charFormat();
    if (format.isImageFormat())
        return {};
    QString style;
    if (format.fontWeight() > QFont::Normal)
        style += "font-weight:600;";
    if (format.fontItalic())
        style += "font-style:italic;";
    if (format.fontFixedPitch())
        style += QString("font-family:'%1';").arg(Fonts::monospaced(Fonts::bodySize).family());
    return QString("<span style=\"%1\">%2</span>").arg(style, fragment.text().toHtmlEscaped());
}

/// The text with its inline styles, and without block marks such as a leading "- ".
QString inlineHtml(const QString& markdown)
{
    QTextDocument parsed;
    // Passing these features replaces Qt's default GitHub dialect, so its extensions, such as
    // tables, are off.
    parsed.setMarkdown(markdown, QTextDocument::MarkdownFeatures(QTextDocument::MarkdownNoHTML));
    QString html;
    for (QTextBlock block = parsed.begin(); block.isValid(); block = block.next()) {
        for (auto piece = block.begin(); !piece.atEnd(); ++piece)
            html += styled(piece.fragment());
    }
    return html;
}

QString paragraph(const QString& html, int spaceAbove)
{
    return QString("<p style=\"margin:%1px 0 0 0\">%2</p>").arg(QString::number(spaceAbove), html);
}

QString heading(QString line)
{
    // Every heading level looks the same: "## Pe scurt" and "# Pe scurt" both show "Pe scurt".
    // Inline marks are not parsed here, so asterisks in a heading stay visible.
    while (line.startsWith(u'#'))
        line.remove(0, 1);
    return QString("<span style=\"font-size:15px;font-weight:600\">%1</span>")
        .arg(Text::trimmedSpaces(line).toHtmlEscaped());
}

QString summaryHtml(const QString& markdown)
{
    QString html;
    for (const QString& line : markdown.split(u'\n')) {
        if (line.startsWith(u'#')) {
            html += paragraph(heading(line), 2 * lineSpacing);
        } else if (!Text::trimmedSpaces(line).isEmpty()) {
            const auto task = MeetingTask::parseLine(line);
            // A task's text is parsed as a list item, whose "- " the parser takes away again.
            // Other lines go in whole.
            html += paragraph(inlineHtml(task ? "- " + task->displayText() : line), lineSpacing);
        }
    }
    return html;
}

} // namespace

SummaryText::SummaryText(const QString& markdown)
{
    setTextFormat(Qt::RichText);
    setText(summaryHtml(markdown));
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setSelectable();
}

} // namespace tolvane
