/*
 * Turns a caller's layout into one pressable surface: the layout supplies both size hints, and
 * `draw` paints only the light and the focus ring.
 */
#include "Tolvane/Design/Controls/RowButton.h"

#include "Tolvane/Design/Geometry/GlassColor.h"
#include "Tolvane/Design/Geometry/Shapes.h"
#include "Tolvane/Design/Paint/Skin.h"
#include "Tolvane/Design/Paint/Surfaces.h"

#include <QLayout>

namespace tolvane {

RowButton::RowButton(const QString& name, QLayout* content, Action action) : Control(name, std::move(action))
{
    // The button takes ownership of the layout. It must not be null, because both size hints
    // dereference it.
    setLayout(content);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

QSize RowButton::sizeHint() const
{
    return layout()->sizeHint();
}

QSize RowButton::minimumSizeHint() const
{
    return layout()->minimumSize();
}

void RowButton::draw(QPainter& painter)
{
    // Concentric with the corners of a card that the row fills.
    const Skin skin = skinOf(this);
    const double radius = skin.isGlass ? 14 : 6;
    // Keeps `focusRingReach` free on each side for the ring drawn around the light.
    const QRectF light = inset(rect(), focusRingReach);
    // Pressed or checked wins over hovered, so a checked row does not dim under the pointer.
    if (isDown() || isChecked())
        paintFill(painter, light, radius, faded(skin.ink, 0.12));
    else if (isHovered())
        paintFill(painter, light, radius, faded(skin.ink, 0.06));
    drawFocus(painter, light, radius);
}

} // namespace tolvane
