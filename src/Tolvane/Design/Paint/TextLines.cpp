/*
 * Breaks, measures and paints plain text. Broken or elided lines end up in paintLines, which
 * stacks them at the height that lineHeight reports, so a caller can reserve the number of lines
 * times that height. Measure and paint with the same font, or the breaks no longer fit.
 */
#include "Tolvane/Design/Paint/TextLines.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>

namespace tolvane {

namespace {

// Drops the space or line break at which a line was broken, which would otherwise push centred and
// right-aligned lines off their place.
QString withoutTrailingSpace(QString line)
{
    while (!line.isEmpty() && line.back().isSpace())
        line.chop(1);
    return line;
}

} // namespace

QStringList breakIntoLines(const QString& text, const QFont& font, double width, int limit, Qt::TextElideMode elision)
{
    // QTextLayout breaks at a line separator and not at a newline. One character replaces one, so
    // the positions it reports also hold for `text`.
    QTextLayout layout(QString(text).replace(u'\n', QChar::LineSeparator), font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // The last line allowed takes all the remaining text, with breaks as spaces, and elides
        // it. A limit of 0 never matches, since the left side is at least 1.
        if (lines.size() + 1 == limit) {
            const QString rest = text.mid(line.textStart()).replace(u'\n', u' ');
            lines.append(QFontMetricsF(font).elidedText(rest, elision, width));
            break;
        }
        lines.append(withoutTrailingSpace(text.mid(line.textStart(), line.textLength())));
    }
    layout.endLayout();
    return lines;
}

int lineHeight(const QFont& font)
{
    return qCeil(QFontMetricsF(font).height());
}

int textWidth(const QString& text, const QFont& font)
{
    const QFontMetricsF metrics(font);
    double widest = 0;
    for (const QString& line : text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // The last glyph may lean past its advance, and would then be sent to a line of its own.
    return text.isEmpty() ? 0 : qCeil(widest) + 1;
}

void paintLines(QPainter& painter, const QRectF& rect, Qt::Alignment alignment, const QStringList& lines,
                const QFont& font, const QColor& color)
{
    const double height = lineHeight(font);
    // Negative when the lines are taller than the rect; a centred block then sticks out at both
    // ends.
    const double spare = rect.height() - height * static_cast<double>(lines.size());
    double top = rect.top();
    if (alignment & Qt::AlignVCenter)
        top += qFloor(spare / 2);
    else if (alignment & Qt::AlignBottom)
        top += spare;

    const auto flags = static_cast<int>(alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter | Qt::TextSingleLine |
                       Qt::TextDontClip | Qt::TextExpandTabs;
    painter.setFont(font);
    painter.setPen(color);
    for (const QString& line : lines) {
        painter.drawText(QRectF(rect.left(), top, rect.width(), height), flags, line);
        top += height;
    }
}

void paintText(QPainter& painter, const QRectF& rect, Qt::Alignment alignment, const QString& text, const QFont& font,
               const QColor& color)
{
    const QString shown = QFontMetricsF(font).elidedText(text, Qt::ElideRight, rect.width());
    paintLines(painter, rect, alignment | Qt::AlignVCenter, {shown}, font, color);
}

} // namespace tolvane
