/*
 * Paints a line one pixel thick in the skin's hairline color, with its length left to the layout.
 */
#include "Tolvane/Design/Displays/Divider.h"

#include "Tolvane/Design/Paint/Skin.h"

#include <QPainter>

namespace tolvane {

Divider::Divider(Qt::Orientation orientation)
{
    if (orientation == Qt::Horizontal)
        setFixedHeight(1);
    else
        setFixedWidth(1);
}

void Divider::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), skinOf(this).hairline);
}

} // namespace tolvane
