/*
 * Draws one string either as a grid of lit dots or, when the dot font cannot draw it, as ordinary
 * letters of matching height. The setters store a value and ask for a repaint only when it differs
 * from the old one. No layout is kept between paints: each paint works from the current text,
 * format and widget size.
 */
#include "Tolvane/Design/Displays/DotMatrixText.h"

#include "Tolvane/Design/Displays/AccessibleRole.h"
#include "Tolvane/Design/Displays/DotStamp.h"
#include "Tolvane/Design/Geometry/DotFont.h"
#include "Tolvane/Design/Paint/Fonts.h"
#include "Tolvane/Design/Paint/TextLines.h"

#include <QtMath>

#include <algorithm>

namespace tolvane {

DotMatrixText::DotMatrixText(const QString& text, const QColor& color, const DotTextFormat& format)
    : m_color(color), m_format(format)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setAccessibleRole(this, QAccessible::StaticText);
    setText(text);
}

void DotMatrixText::setText(const QString& text)
{
    if (std::exchange(m_text, text) == text)
        return;
    setAccessibleName(text);
    update();
}

void DotMatrixText::setColor(const QColor& color)
{
    if (std::exchange(m_color, color) != color)
        update();
}

void DotMatrixText::setFormat(const DotTextFormat& format)
{
    if (std::exchange(m_format, format) == format)
        return;
    // The dot, gap and line count feed sizeHint(), so the parent layout has to ask again. Text and
    // colour do not affect the hint.
    updateGeometry();
    update();
}

QSize DotMatrixText::sizeHint() const
{
    // Two rows are added to each line's dot rows, and a line count below 1 still reserves one
    // line. The width of 0 leaves the width to the expanding size policy.
    return {0, qCeil((m_format.dot + m_format.gap) * (DotFont::height + 2) * std::max(m_format.lines, 1))};
}

void DotMatrixText::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (DotFont::canDraw(m_text))
        paintDots(painter);
    else
        paintLetters(painter);
}

void DotMatrixText::paintDots(QPainter& painter) const
{
    const DotTextLayout layout = DotLayout::text(m_text, m_format, size());
    DotStamp lit(painter, layout.size.dot, m_color, true);
    for (const auto& line : layout.lines) {
        const double top = snapped(line.top, painter);
        if (m_format.showUnlit)
            paintUnlitDots(painter, top, layout.columns, DotFont::height, layout.size);

        const DotFont::Bitmap bitmap = DotFont::bitmap(line.text);
        // Dots past the last column are cut: with 40 columns and a line that starts at column 30,
        // at most 10 are drawn.
        const int shown = std::min(static_cast<int>(bitmap.front().size()), layout.columns - line.firstColumn);
        for (int row = 0; row < DotFont::height; ++row) {
            for (int column = 0; column < shown; ++column) {
                // The lit dots use the same snapped top and pitch as the unlit grid, so each one
                // lands exactly on its unlit counterpart.
                if (bitmap[row][column])
                    lit.stamp(QPointF(line.firstColumn + column, row) * layout.size.pitch() + QPointF(0, top));
            }
        }
    }
}

void DotMatrixText::paintLetters(QPainter& painter) const
{
    const QFont font = Fonts::system((m_format.dot + m_format.gap) * DotFont::height, QFont::Medium);
    const bool keepsEnd = m_format.alignTrailing;
    if (m_format.lines == 1) {
        // The cut falls on the side away from the alignment: trailing text loses its start,
        // leading text its end.
        const QStringList line = breakIntoLines(m_text, font, width(), 1, keepsEnd ? Qt::ElideLeft : Qt::ElideRight);
        paintLines(painter, rect(), (keepsEnd ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, line, font,
                   m_color);
        return;
    }
    const QStringList lines = breakIntoLines(m_text, font, width());
    // Rounding rather than truncating keeps a quotient such as 2.9999 from losing a whole line.
    const int fitting = qRound(DotFit::wholeLines(height(), lineHeight(font), m_format.lines) / lineHeight(font));
    // The count is capped because first() and last() must not be asked for more lines than the
    // list holds.
    const qsizetype shown = std::min<qsizetype>(fitting, lines.size());
    paintLines(painter, rect(), Qt::AlignLeft | (keepsEnd ? Qt::AlignBottom : Qt::AlignTop),
               keepsEnd ? lines.last(shown) : lines.first(shown), font, m_color);
}

} // namespace tolvane
