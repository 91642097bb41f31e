/*
 * Draws one symbol in the middle of a fixed-size widget, looking up its colour at each paint; a
 * new symbol only repaints, since the size does not depend on it.
 */
#include "Tolvane/Design/Displays/SymbolView.h"

#include "Tolvane/Design/Paint/Skin.h"

namespace tolvane {

SymbolView::SymbolView(Symbol symbol, double size, Tone tone) : m_symbol(symbol), m_size(size), m_tone(tone)
{
    setFixedSize(symbolSide(size), symbolSide(size));
}

void SymbolView::setSymbol(Symbol symbol)
{
    m_symbol = symbol;
    update();
}

void SymbolView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintSymbol(painter, m_symbol, QRectF(rect()).center(), m_size, skinOf(this).color(m_tone));
}

} // namespace tolvane
