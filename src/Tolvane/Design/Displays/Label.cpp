/*
 * Measures, breaks, elides and paints plain text itself, and hands selectable or formatted text
 * back to QLabel. heightForWidth() and paintEvent() share linesAt(), so the height that is
 * reported and the lines that are drawn come from the same breaking. The colour is kept as a tone
 * or a fixed colour and resolved into the palette, again whenever the skin may have changed.
 */
#include "Tolvane/Design/Displays/Label.h"

#include "Tolvane/Design/Paint/TextLines.h"

#include <algorithm>

namespace tolvane {

namespace {

QSize withMargins(QSize size, const QWidget* widget)
{
    return size.grownBy(widget->contentsMargins());
}

} // namespace

Label::Label(const QString& text, const QFont& font, const Color& color) : m_color(color)
{
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setWordWrap(true);
    setFont(font);
    setText(text);
    applyColor();
}

Label* Label::setColor(const Color& color)
{
    m_color = color;
    applyColor();
    return this;
}

Label* Label::setLineLimit(int lines, Qt::TextElideMode elision)
{
    m_lineLimit = lines;
    m_elision = elision;
    // linesAt() compares only text, font and width, so a new limit or elision has to empty the
    // cache here.
    m_lastLines = {};
    // Without word wrap, QLabel no longer makes the height depend on the width.
    setWordWrap(lines != 1);
    update();
    return this;
}

Label* Label::setSelectable()
{
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setCursor(Qt::IBeamCursor);
    return this;
}

Label* Label::setCentered()
{
    setAlignment(Qt::AlignCenter);
    return this;
}

void Label::setTextOrHide(const QString& text)
{
    setText(text);
    // Showing a widget that has no parent yet would open it as a window.
    if (parentWidget() || text.isEmpty())
        setHidden(text.isEmpty());
}

QSize Label::sizeHint() const
{
    if (textFormat() != Qt::PlainText)
        return QLabel::sizeHint();
    const int width = withMargins({textWidth(text(), font()), 0}, this).width();
    // A layout that knows the width asks for the height again; one line keeps this cheap for long texts.
    const auto breaks = static_cast<int>(text().count(u'\n'));
    // Only explicit line breaks are counted: "a\nb\nc" gives 3 lines, or 2 under a limit of 2.
    const int lines = m_lineLimit > 0 ? std::min(breaks + 1, m_lineLimit) : breaks + 1;
    return {width, withMargins({0, lines * lineHeight(font())}, this).height()};
}

QSize Label::minimumSizeHint() const
{
    // Short texts are never squeezed for the sake of a long neighbour.
    constexpr int leastWidth = 80;
    return {std::min(sizeHint().width(), leastWidth), withMargins({0, lineHeight(font())}, this).height()};
}

int Label::heightForWidth(int width) const
{
    if (!laysOutItself())
        return QLabel::heightForWidth(width);
    // Adding the margins to an empty size yields their totals. The text gets the width without
    // them, and the height has them added back.
    const QSize margins = withMargins({0, 0}, this);
    const auto lines = static_cast<int>(linesAt(width - margins.width()).size());
    // An empty text still takes the height of one line.
    return std::max(lines, 1) * lineHeight(font()) + margins.height();
}

bool Label::event(QEvent* event)
{
    // A tone stands for a different colour in each skin, so it is resolved again; a fixed colour
    // comes out the same.
    if (mayChangeSkin(event))
        applyColor();
    return QLabel::event(event);
}

void Label::paintEvent(QPaintEvent* event)
{
    if (!laysOutItself()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    paintLines(painter, contentsRect(), alignment(), linesAt(contentsRect().width()), font(),
               palette().color(QPalette::WindowText));
}

bool Label::laysOutItself() const
{
    return textFormat() == Qt::PlainText && textInteractionFlags() == Qt::NoTextInteraction;
}

const QStringList& Label::linesAt(int width) const
{
    // Layouts ask for the height repeatedly and each paint needs the lines too, so the last
    // breaking is kept. The returned reference points into this cache, and a call with another
    // width, or after a change of text or font, replaces what it refers to.
    if (m_lastLines.width != width || m_lastLines.text != text() || m_lastLines.font != font())
        m_lastLines = {text(), font(), width, breakIntoLines(text(), font(), width, m_lineLimit, m_elision)};
    return m_lastLines.lines;
}

void Label::applyColor()
{
    const auto* tone = std::get_if<Tone>(&m_color);
    const QColor color = tone ? skinOf(this).color(*tone) : std::get<QColor>(m_color);
    // Starting from an empty palette sets these two roles alone, so the others are still inherited
    // from the parent.
    QPalette colors;
    for (const auto role : {QPalette::WindowText, QPalette::Text})
        colors.setColor(role, color);
    setPalette(colors);
}

} // namespace tolvane
