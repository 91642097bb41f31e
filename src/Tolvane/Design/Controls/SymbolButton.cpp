/*
 * Draws a symbol on a circular face whose strength follows the `Look` and the pointer. Both
 * constructors end in `setSymbol`, which can also be called later to swap symbol and name
 * together.
 */
#include "Tolvane/Design/Controls/SymbolButton.h"

#include "Tolvane/Design/Geometry/GlassPalette.h"
#include "Tolvane/Design/Paint/Skin.h"
#include "Tolvane/Design/Paint/Surfaces.h"

namespace tolvane {

SymbolButton::SymbolButton(Symbol symbol, const QString& name, Action action)
    : SymbolButton(symbol, name, Look{}, std::move(action))
{}

SymbolButton::SymbolButton(Symbol symbol, const QString& name, const Look& look, Action action)
    : Control(name, std::move(action)), m_look(look)
{
    setFixedSize(look.diameter, look.diameter);
    setSymbol(symbol, name);
}

void SymbolButton::setSymbol(Symbol symbol, const QString& name)
{
    m_symbol = symbol;
    // The text is never painted by `draw`; it holds the name, which the tooltip repeats.
    setText(name);
    setToolTip(name);
    update();
}

void SymbolButton::draw(QPainter& painter)
{
    const Skin skin = skinOf(this);
    // Half the width as corner radius turns the square set by `setFixedSize` into a circle.
    const double radius = width() / 2.0;
    const QColor color = m_look.fill > 0 || isHovered() ? skin.ink : skin.muted;
    painter.setOpacity(GlassPalette::keyOpacity(isEnabled(), isDown()));
    // A fill of 0.12 becomes 0.22 under the pointer, and a button without a fill gets a faint
    // circle of 0.1.
    paintFill(painter, rect(), radius, faded(skin.ink, m_look.fill + (isHovered() ? 0.1 : 0)));
    paintSymbol(painter, m_symbol, QRectF(rect()).center(), m_look.symbolSize, color, m_look.weight);
    drawFocus(painter, rect(), radius);
}

} // namespace tolvane
