/*
 * Paints a round lamp that shows its own colour with a glow when lit, and the off colour without
 * one otherwise. The widget and outside callers share the static paint(), which needs room around
 * its rectangle for the glow.
 */
#include "Tolvane/Design/Displays/LED.h"

#include "Tolvane/Design/Paint/Surfaces.h"

namespace tolvane {

namespace {

Shadow glowOf(const QColor& color)
{
    return {faded(color, 0.8), 4};
}

} // namespace

LED::LED(const QColor& color, bool lit, int size, const QColor& off) : m_color(color), m_off(off), m_lit(lit)
{
    setFixedSize(size, size);
    // The glow's blur is 4 for any colour, so setColor() leaves the reach alone.
    setReach(glowOf(color).reach());
}

void LED::setLit(bool lit)
{
    if (std::exchange(m_lit, lit) != lit)
        redraw();
}

void LED::setColor(const QColor& color)
{
    if (std::exchange(m_color, color) != color)
        redraw();
}

void LED::paint(QPainter& painter, const QRectF& rect, const QColor& color, bool glows)
{
    if (glows)
        paintShadow(painter, rect, rect.width() / 2, glowOf(color));
    paintFill(painter, rect, rect.width() / 2, color);
}

void LED::draw(QPainter& painter)
{
    paint(painter, rect(), m_lit ? m_color : m_off, m_lit);
}

} // namespace tolvane
