#include "Tolvane/Design/Controls/Chip.h"

#include "Tolvane/Design/Displays/AccessibleRole.h"
#include "Tolvane/Design/Geometry/GlassPalette.h"
#include "Tolvane/Design/Paint/Fonts.h"
#include "Tolvane/Design/Paint/Skin.h"
#include "Tolvane/Design/Paint/Surfaces.h"
#include "Tolvane/Design/Paint/TextLines.h"

namespace tolvane {

Chip::Chip(const QString& text, bool on) : Control(text)
{
    setAccessibleRole(this, QAccessible::CheckBox);
    setFont(Fonts::system(12, QFont::Medium));
    setCheckable(true);
    setChecked(on);
}

QSize Chip::sizeHint() const
{
    return {textWidth(text(), font()) + 24, 26};
}

void Chip::draw(QPainter& painter)
{
    const Skin skin = skinOf(this);
    const double radius = height() / 2.0;
    painter.setOpacity(GlassPalette::keyOpacity(isEnabled(), isDown()));
    if (isChecked())
        paintFill(painter, rect(), radius, skin.ink);
    else
        paintButtonFace(painter, rect(), radius, skin.ink, isHovered());
    paintText(painter, rect(), Qt::AlignHCenter, text(), font(), isChecked() ? skin.paper : skin.ink);
    drawFocus(painter, rect(), radius);
}

} // namespace tolvane
